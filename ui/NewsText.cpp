/*
 * Turns a piece of news into the words a screen reader speaks. It translates the news text in the
 * logic's context, using the plural form its count selects, then fills the place marks one part at
 * a time, each part in the words of its kind.
 */
#include "ui/NewsText.h"

#include <QCoreApplication>

#include "assets/Assets.h"
#include "core/LogicText.h"
#include "ui/BoardReading.h"

namespace {

// A face gives its name; a cell or a place gives the board's words for it as they are now. A
// number, and any kind the switch does not name, falls out to plain digits.
QString Part_Text(const Announcement::Part& part, const BoardReading& board) {
    switch (part.kind) {
        case Announcement::Part::Kind::Face:
            return Face_Name(part.value);
        case Announcement::Part::Kind::Cell:
            return board.Card_News(part.value);
        case Announcement::Part::Kind::Place:
            return board.Place_News(part.value);
        case Announcement::Part::Kind::Number:
            break;
    }
    return QString::number(part.value);
}

}  // namespace

QString News_Text(const Announcement& news, const BoardReading& board) {
    // With no text, the news is its first part alone, and empty when it has no parts.
    if (news.text == nullptr) return news.parts.empty() ? QString() : Part_Text(news.parts.front(), board);
    const QByteArray context(kLogicTextContext.data(), static_cast<qsizetype>(kLogicTextContext.size()));
    // The count is passed as n, so a count of 1 and a count of 3 pick different plural forms of
    // the same source text.
    QString text = QCoreApplication::translate(context.constData(), news.text, nullptr, news.count);
    // One place at a time, %1 first: a name put in holds no place marks.
    for (const Announcement::Part& part : news.parts) text = text.arg(Part_Text(part, board));
    return text;
}
