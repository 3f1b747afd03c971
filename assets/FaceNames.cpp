// The 55 faces' names, whole, in face order: what a screen reader says of a card turned face up.
#include <QCoreApplication>
#include <array>

#include "assets/Assets.h"
#include "assets/CardFace.h"

namespace {

// Written out whole rather than put together from a colour, a fill and a symbol, so that each language can make
// its adjectives agree with the symbol's gender and put them where they belong ("grüner halb gefüllter Stern",
// "étoile verte à moitié pleine"). The generator's Card_Face_Name gives the same English names from the faces'
// designs; a test holds them equal.
//: A card face's name: its colour, its fill (none for the solid red faces) and its symbol.
//: The adjectives agree with the symbol; the same words for the same colour, fill and symbol everywhere.
constexpr std::array<const char*, kCardFaceCount + 1> kFaceNames{{
    nullptr,
    QT_TRANSLATE_NOOP("FaceName", "red circle"),  // 1
    QT_TRANSLATE_NOOP("FaceName", "blue hollow square"),  // 2
    QT_TRANSLATE_NOOP("FaceName", "green half-filled triangle"),  // 3
    QT_TRANSLATE_NOOP("FaceName", "yellow striped diamond"),  // 4
    QT_TRANSLATE_NOOP("FaceName", "magenta checked star"),  // 5
    QT_TRANSLATE_NOOP("FaceName", "red heart"),  // 6
    QT_TRANSLATE_NOOP("FaceName", "blue hollow cross"),  // 7
    QT_TRANSLATE_NOOP("FaceName", "green half-filled crescent"),  // 8
    QT_TRANSLATE_NOOP("FaceName", "yellow striped club"),  // 9
    QT_TRANSLATE_NOOP("FaceName", "magenta checked lightning bolt"),  // 10
    QT_TRANSLATE_NOOP("FaceName", "red ring"),  // 11
    QT_TRANSLATE_NOOP("FaceName", "blue hollow circle"),  // 12
    QT_TRANSLATE_NOOP("FaceName", "green half-filled square"),  // 13
    QT_TRANSLATE_NOOP("FaceName", "yellow striped triangle"),  // 14
    QT_TRANSLATE_NOOP("FaceName", "magenta checked diamond"),  // 15
    QT_TRANSLATE_NOOP("FaceName", "red star"),  // 16
    QT_TRANSLATE_NOOP("FaceName", "blue hollow heart"),  // 17
    QT_TRANSLATE_NOOP("FaceName", "green half-filled cross"),  // 18
    QT_TRANSLATE_NOOP("FaceName", "yellow striped crescent"),  // 19
    QT_TRANSLATE_NOOP("FaceName", "magenta checked club"),  // 20
    QT_TRANSLATE_NOOP("FaceName", "red lightning bolt"),  // 21
    QT_TRANSLATE_NOOP("FaceName", "blue hollow ring"),  // 22
    QT_TRANSLATE_NOOP("FaceName", "green half-filled circle"),  // 23
    QT_TRANSLATE_NOOP("FaceName", "yellow striped square"),  // 24
    QT_TRANSLATE_NOOP("FaceName", "magenta checked triangle"),  // 25
    QT_TRANSLATE_NOOP("FaceName", "red diamond"),  // 26
    QT_TRANSLATE_NOOP("FaceName", "blue hollow star"),  // 27
    QT_TRANSLATE_NOOP("FaceName", "green half-filled heart"),  // 28
    QT_TRANSLATE_NOOP("FaceName", "yellow striped cross"),  // 29
    QT_TRANSLATE_NOOP("FaceName", "magenta checked crescent"),  // 30
    QT_TRANSLATE_NOOP("FaceName", "red club"),  // 31
    QT_TRANSLATE_NOOP("FaceName", "blue hollow lightning bolt"),  // 32
    QT_TRANSLATE_NOOP("FaceName", "green half-filled ring"),  // 33
    QT_TRANSLATE_NOOP("FaceName", "yellow striped circle"),  // 34
    QT_TRANSLATE_NOOP("FaceName", "magenta checked square"),  // 35
    QT_TRANSLATE_NOOP("FaceName", "red triangle"),  // 36
    QT_TRANSLATE_NOOP("FaceName", "blue hollow diamond"),  // 37
    QT_TRANSLATE_NOOP("FaceName", "green half-filled star"),  // 38
    QT_TRANSLATE_NOOP("FaceName", "yellow striped heart"),  // 39
    QT_TRANSLATE_NOOP("FaceName", "magenta checked cross"),  // 40
    QT_TRANSLATE_NOOP("FaceName", "red crescent"),  // 41
    QT_TRANSLATE_NOOP("FaceName", "blue hollow club"),  // 42
    QT_TRANSLATE_NOOP("FaceName", "green half-filled lightning bolt"),  // 43
    QT_TRANSLATE_NOOP("FaceName", "yellow striped ring"),  // 44
    QT_TRANSLATE_NOOP("FaceName", "magenta checked circle"),  // 45
    QT_TRANSLATE_NOOP("FaceName", "red square"),  // 46
    QT_TRANSLATE_NOOP("FaceName", "blue hollow triangle"),  // 47
    QT_TRANSLATE_NOOP("FaceName", "green half-filled diamond"),  // 48
    QT_TRANSLATE_NOOP("FaceName", "yellow striped star"),  // 49
    QT_TRANSLATE_NOOP("FaceName", "magenta checked heart"),  // 50
    QT_TRANSLATE_NOOP("FaceName", "red cross"),  // 51
    QT_TRANSLATE_NOOP("FaceName", "blue hollow crescent"),  // 52
    QT_TRANSLATE_NOOP("FaceName", "green half-filled club"),  // 53
    QT_TRANSLATE_NOOP("FaceName", "yellow striped lightning bolt"),  // 54
    QT_TRANSLATE_NOOP("FaceName", "magenta checked ring"),  // 55
}};

}  // namespace

const char* Face_Name_Key(int image) {
    return image >= 1 && image <= kCardFaceCount ? kFaceNames[static_cast<std::size_t>(image)] : nullptr;
}

QString Face_Name(int image) {
    const char* key = Face_Name_Key(image);
    return key ? QCoreApplication::translate("FaceName", key) : QString();
}
