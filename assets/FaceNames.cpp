// The 55 faces' names, whole, in face order: what a screen reader says of a card turned face up.
#include <QCoreApplication>
#include <array>

#include "assets/Assets.h"
#include "assets/CardFace.h"

namespace {

// Written out whole rather than put together from a colour, a fill and a symbol, so that each language can make
// its adjective agree with the symbol's gender and put it where it belongs ("grüner Stern", "étoile verte"). The generator's Card_Face_Name gives the same English names from the faces'
// designs; a test holds them equal.
//: A card face's name: its colour and its symbol (each colour has its own fill, so the name needs no word for it).
//: The adjective agrees with the symbol; the same words for the same colour and symbol everywhere.
constexpr std::array<const char*, kCardFaceCount + 1> kFaceNames{{
    nullptr,
    QT_TRANSLATE_NOOP("FaceName", "red circle"),  // 1
    QT_TRANSLATE_NOOP("FaceName", "blue square"),  // 2
    QT_TRANSLATE_NOOP("FaceName", "green triangle"),  // 3
    QT_TRANSLATE_NOOP("FaceName", "yellow diamond"),  // 4
    QT_TRANSLATE_NOOP("FaceName", "magenta star"),  // 5
    QT_TRANSLATE_NOOP("FaceName", "red heart"),  // 6
    QT_TRANSLATE_NOOP("FaceName", "blue cross"),  // 7
    QT_TRANSLATE_NOOP("FaceName", "green crescent"),  // 8
    QT_TRANSLATE_NOOP("FaceName", "yellow club"),  // 9
    QT_TRANSLATE_NOOP("FaceName", "magenta bolt"),  // 10
    QT_TRANSLATE_NOOP("FaceName", "red ring"),  // 11
    QT_TRANSLATE_NOOP("FaceName", "blue circle"),  // 12
    QT_TRANSLATE_NOOP("FaceName", "green square"),  // 13
    QT_TRANSLATE_NOOP("FaceName", "yellow triangle"),  // 14
    QT_TRANSLATE_NOOP("FaceName", "magenta diamond"),  // 15
    QT_TRANSLATE_NOOP("FaceName", "red star"),  // 16
    QT_TRANSLATE_NOOP("FaceName", "blue heart"),  // 17
    QT_TRANSLATE_NOOP("FaceName", "green cross"),  // 18
    QT_TRANSLATE_NOOP("FaceName", "yellow crescent"),  // 19
    QT_TRANSLATE_NOOP("FaceName", "magenta club"),  // 20
    QT_TRANSLATE_NOOP("FaceName", "red bolt"),  // 21
    QT_TRANSLATE_NOOP("FaceName", "blue ring"),  // 22
    QT_TRANSLATE_NOOP("FaceName", "green circle"),  // 23
    QT_TRANSLATE_NOOP("FaceName", "yellow square"),  // 24
    QT_TRANSLATE_NOOP("FaceName", "magenta triangle"),  // 25
    QT_TRANSLATE_NOOP("FaceName", "red diamond"),  // 26
    QT_TRANSLATE_NOOP("FaceName", "blue star"),  // 27
    QT_TRANSLATE_NOOP("FaceName", "green heart"),  // 28
    QT_TRANSLATE_NOOP("FaceName", "yellow cross"),  // 29
    QT_TRANSLATE_NOOP("FaceName", "magenta crescent"),  // 30
    QT_TRANSLATE_NOOP("FaceName", "red club"),  // 31
    QT_TRANSLATE_NOOP("FaceName", "blue bolt"),  // 32
    QT_TRANSLATE_NOOP("FaceName", "green ring"),  // 33
    QT_TRANSLATE_NOOP("FaceName", "yellow circle"),  // 34
    QT_TRANSLATE_NOOP("FaceName", "magenta square"),  // 35
    QT_TRANSLATE_NOOP("FaceName", "red triangle"),  // 36
    QT_TRANSLATE_NOOP("FaceName", "blue diamond"),  // 37
    QT_TRANSLATE_NOOP("FaceName", "green star"),  // 38
    QT_TRANSLATE_NOOP("FaceName", "yellow heart"),  // 39
    QT_TRANSLATE_NOOP("FaceName", "magenta cross"),  // 40
    QT_TRANSLATE_NOOP("FaceName", "red crescent"),  // 41
    QT_TRANSLATE_NOOP("FaceName", "blue club"),  // 42
    QT_TRANSLATE_NOOP("FaceName", "green bolt"),  // 43
    QT_TRANSLATE_NOOP("FaceName", "yellow ring"),  // 44
    QT_TRANSLATE_NOOP("FaceName", "magenta circle"),  // 45
    QT_TRANSLATE_NOOP("FaceName", "red square"),  // 46
    QT_TRANSLATE_NOOP("FaceName", "blue triangle"),  // 47
    QT_TRANSLATE_NOOP("FaceName", "green diamond"),  // 48
    QT_TRANSLATE_NOOP("FaceName", "yellow star"),  // 49
    QT_TRANSLATE_NOOP("FaceName", "magenta heart"),  // 50
    QT_TRANSLATE_NOOP("FaceName", "red cross"),  // 51
    QT_TRANSLATE_NOOP("FaceName", "blue crescent"),  // 52
    QT_TRANSLATE_NOOP("FaceName", "green club"),  // 53
    QT_TRANSLATE_NOOP("FaceName", "yellow bolt"),  // 54
    QT_TRANSLATE_NOOP("FaceName", "magenta ring"),  // 55
}};

}  // namespace

const char* Face_Name_Key(int image) {
    return image >= 1 && image <= kCardFaceCount ? kFaceNames[static_cast<std::size_t>(image)] : nullptr;
}

QString Face_Name(int image) {
    const char* key = Face_Name_Key(image);
    return key ? QCoreApplication::translate("FaceName", key) : QString();
}
