// What a screen reader hears of the game without its focus moving, as the accessibility bridge gets it: the news as
// notifications shown in a status bar, and the counters as read-only labels with their captions.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "assets/Assets.h"
#include "core/Board.h"
#include "core/FaceImages.h"
#include "testkit/TurnHelpers.h"
#include "tests/ui/WindowFixture.h"
#include "translations/Language.h"
#include "ui/Announcer.h"
#include "ui/BoardReading.h"
#include "ui/NewsText.h"
#include "ui/SetsCounter.h"

namespace {

// Qt tells the accessibility bridge of a widget shown or hidden where it sends the widget its (non-spontaneous) show
// and hide events; the offscreen platform has no bridge and no way to make one listen, so the tests watch those,
// with what the notification says of itself at that moment. The real bridge's events, as a reader gets them on the
// bus, are checked by the end-to-end test (tests/e2e/screen_reader_news_test.sh).
struct Shown {
    bool shown;  // else hidden
    QAccessible::Role role, parentRole;
    QString name;
};

class NewsWatch : public QObject {
public:
    explicit NewsWatch(Announcer& announcer) {
        for (QObject* note : announcer.children()) note->installEventFilter(this);
    }
    std::vector<Shown> seen;

    // What Orca speaks of these away from its focus (its default script): a notification that begins to show, by
    // its name; inside a status bar, without the word "notification" before it.
    std::vector<std::string> Spoken() const {
        std::vector<std::string> lines;
        for (const Shown& s : seen) {
            if (!s.shown || s.role != QAccessible::Notification) continue;
            lines.push_back((s.parentRole == QAccessible::StatusBar ? "" : "notification ") + s.name.toStdString());
        }
        return lines;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous()) {
            QAccessibleInterface* note = QAccessible::queryAccessibleInterface(watched);
            seen.push_back({event->type() == QEvent::Show, note->role(), note->parent()->role(),
                            note->text(QAccessible::Name)});
        }
        return false;
    }
};

class ReaderNewsTest : public WindowTest {
protected:
    // In English as the program speaks it, with the plural forms of its own translation.
    static void SetUpTestSuite() {
        qputenv("LANGUAGE", "en");
        Install_Translations(*qApp, QString());
    }

    QAccessibleInterface* Reading(const char* name) {
        return QAccessible::queryAccessibleInterface(Child<QWidget>(name));
    }
    std::string Cell_Words(int cell) {
        const GameState& g = State();
        return std::to_string(Row_Of(g, cell)) + " " + std::to_string(Col_Of(g, cell)) + " " +
               Face_Name(Face_Image(g.Board[static_cast<std::size_t>(cell)].Face)).toStdString();
    }
};

// Each piece of news is one notification shown, named with it as it shows, in a status bar; the one shown before is
// hidden first, and a name stays until eight more were told, so a reader late to read it still finds it. Nothing
// is drawn and nothing takes input.
TEST_F(ReaderNewsTest, EachNewsIsOneNotificationShown) {
    Start_Level(1);
    auto* announcer = Announcer::In(window.get());
    EXPECT_EQ(Reading("Announcer")->role(), QAccessible::StatusBar);
    EXPECT_EQ(Reading("Announcer")->text(QAccessible::Name), "Game news");
    EXPECT_EQ(announcer->size(), QSize(0, 0));
    window->repaint();
    const QImage before = Screen_Image();

    std::vector<QWidget*> notes;
    ASSERT_NE(announcer->Latest(), nullptr);
    for (int k = 1; k <= 9; ++k) {
        NewsWatch watch(*announcer);
        announcer->Announce(QStringLiteral("news %1").arg(k));
        notes.push_back(announcer->Latest());
        EXPECT_EQ(watch.Spoken(), std::vector<std::string>{"news " + std::to_string(k)}) << k;
        // The deal told who begins: there is always news before.
        ASSERT_EQ(watch.seen.size(), 2u) << k;
        EXPECT_FALSE(watch.seen.front().shown) << "the news before is hidden first";
        EXPECT_TRUE(watch.seen.back().shown);
    }
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(notes[k])->text(QAccessible::Name),
                  QStringLiteral("news %1").arg(k == 0 ? 9 : k + 1));
        EXPECT_EQ(notes[k]->isVisible(), k == 0) << "only the latest shows";
        EXPECT_EQ(notes[k]->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(notes[k]->size(), QSize(0, 0));
    }
    EXPECT_EQ(notes[8], notes[0]);
    window->repaint();
    EXPECT_TRUE(Screen_Image() == before) << "the news drew something";
}

// Rule: the news names a card by the row and column the board's table gives its cell, reading right to left too:
// a card turned by its place and face, the card that makes the computer's set by its place alone.
TEST_F(ReaderNewsTest, CardsAreToldByTheirPlaceInTheTable) {
    Start_Level(1);
    const GameState& g = State();
    QWidget* board = Child<QWidget>("PieceUp");
    const BoardReading* reading = BoardReading::Of(board);
    ASSERT_NE(reading, nullptr);
    const int cell = Cell_Of(g, 2, 3);  // column 2, row 3
    const QString face = Face_Name(Face_Image(g.Board[static_cast<std::size_t>(cell)].Face));
    for (const auto& [direction, col] : {std::pair{Qt::LeftToRight, 2}, std::pair{Qt::RightToLeft, g.Cols - 1}}) {
        board->setLayoutDirection(direction);
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QAccessibleTableCellInterface* inTable =
            QAccessible::queryAccessibleInterface(board)->child(reading->Reading_Index(cell))->tableCellInterface();
        ASSERT_NE(inTable, nullptr);
        EXPECT_EQ(inTable->columnIndex() + 1, col);
        EXPECT_EQ(News_Text({nullptr, -1, {{Announcement::Part::Kind::Cell, cell}}}, *reading),
                  QStringLiteral("3 %1 %2").arg(col).arg(face));
        EXPECT_EQ(News_Text({"%1, my set.", -1, {{Announcement::Part::Kind::Place, cell}}}, *reading),
                  QStringLiteral("3 %1, my set.").arg(col));
    }
    board->setLayoutDirection(Qt::LeftToRight);
}

// The user's two cards that differ, then the computer's turn at Beginner: a reader hears each card by its row,
// column and face, the user's and the computer's, the turn pass and come back, each once; the turn labels tell nothing of their
// own, and the focus stays put.
TEST_F(ReaderNewsTest, AUsersAndAComputersTurnAreHeardOnceEach) {
    Start_Level(1);
    GameState& g = State();
    g.FlipTime = 0.5f;
    const int first = 1;
    const int second = Cell_Of_Another_Face(g, first);
    NewsWatch watch(*Announcer::In(window.get()));
    QWidget* focused = QApplication::focusWidget();
    Play_Human_Pick(window->Game_Bundle(), Col_Of(g, first), Row_Of(g, first));
    Play_Human_Pick(window->Game_Bundle(), Col_Of(g, second), Row_Of(g, second));

    const std::vector<std::string> spoken = watch.Spoken();
    ASSERT_GE(spoken.size(), 6u);
    EXPECT_EQ(spoken[0], Cell_Words(first));
    EXPECT_EQ(spoken[1], Cell_Words(second));
    EXPECT_EQ(spoken[2], "My turn.");
    EXPECT_EQ(spoken.back(), "Your turn.");
    // Between them: the computer's cards, the last of a set by its place and the set.
    std::size_t cards = 0;
    for (std::size_t i = 3; i + 1 < spoken.size(); ++i) {
        int row = 0, col = 0;
        char face[64] = {};
        ASSERT_EQ(std::sscanf(spoken[i].c_str(), "%d %d %63[a-z ,.]", &row, &col, face), 3) << spoken[i];
        const int cell = Cell_Of(g, col, row);
        if (std::string(face) == ", my set.") {
            int firstRow = 0, firstCol = 0;
            ASSERT_EQ(std::sscanf(spoken[i - 1].c_str(), "%d %d", &firstRow, &firstCol), 2) << spoken[i - 1];
            const int before = Cell_Of(g, firstCol, firstRow);
            EXPECT_EQ(Face_Image(g.Board[static_cast<std::size_t>(cell)].Face),
                      Face_Image(g.Board[static_cast<std::size_t>(before)].Face))
                << "a set told of cards that differ: " << spoken[i - 1] << " / " << spoken[i];
        } else {
            EXPECT_EQ(spoken[i], Cell_Words(cell));
        }
        ++cards;
    }
    EXPECT_GE(cards, 2u);
    EXPECT_EQ(cards % 2, 0u) << "each of the computer's turns turns two cards";
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus moved";
    for (const char* label : {"HumLab", "PCLab"}) {
        EXPECT_EQ(Reading(label)->text(QAccessible::Description), "") << "a turn label tells the turn again";
    }
}

// The score key has a reader say both counters as they read, at once, without the focus moving; it changes nothing
// in the game.
TEST_F(ReaderNewsTest, TheScoreKeyTellsBothCounters) {
    Start_Level(1);
    window->Set_Counter(Player::Human, 3);
    window->Set_Counter(Player::Computer, 1);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* focused = QApplication::focusWidget();
    NewsWatch watch(*Announcer::In(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_S);
    EXPECT_EQ(watch.Spoken(), std::vector<std::string>{"You: 3 sets. Me: 1 set."});
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus moved";
    EXPECT_EQ(State().PickNo, 1) << "the key picked a card";
}

// A counter reads as a read-only label that says its caption with the count, in the plural form of the count; it
// takes no focus, by keyboard or by click, and no typing.
TEST_F(ReaderNewsTest, CountersAreReadOnlyLabelsWithTheirCaptions) {
    Start_Level(1);
    struct Case {
        Player who;
        const char* name;
        int sets;
        QString reading;
    };
    for (const Case& c : {Case{Player::Human, "HumPerC", 0, "You: 0 sets"},
                          Case{Player::Human, "HumPerC", 1, "You: 1 set"},
                          Case{Player::Human, "HumPerC", 17, "You: 17 sets"},
                          Case{Player::Computer, "PCPerC", 1, "Me: 1 set"},
                          Case{Player::Computer, "PCPerC", 2, "Me: 2 sets"}}) {
        window->Set_Counter(c.who, c.sets);
        QAccessibleInterface* counter = Reading(c.name);
        EXPECT_EQ(counter->role(), QAccessible::StaticText) << c.name;
        EXPECT_EQ(counter->text(QAccessible::Name), c.reading);
        EXPECT_EQ(counter->text(QAccessible::Value), QString::number(c.sets));
        EXPECT_TRUE(counter->state().readOnly);
        EXPECT_FALSE(counter->state().editable);
        EXPECT_FALSE(counter->state().focusable);
        EXPECT_EQ(counter->editableTextInterface(), nullptr);
        EXPECT_TRUE(counter->actionInterface() == nullptr || counter->actionInterface()->actionNames().isEmpty());
        EXPECT_EQ(Child<QLineEdit>(c.name)->text(), QString::number(c.sets)) << "the box shows plain digits";
    }

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* counter = Child<QLineEdit>("HumPerC");
    window->Set_Counter(Player::Human, 3);
    QTest::mouseClick(counter, Qt::LeftButton);
    QTest::keyClicks(counter, "99");
    EXPECT_EQ(counter->text(), "3");
    EXPECT_FALSE(counter->hasFocus());
    for (int tab = 0; tab < 6; ++tab) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        EXPECT_FALSE(Child<QWidget>("HumPerC")->hasFocus() || Child<QWidget>("PCPerC")->hasFocus());
    }
}

// The counters look as the text boxes they were: the same pixels, read-only, for the same count.
TEST_F(ReaderNewsTest, CountersLookAsTheTextBoxesTheyWere) {
    Start_Level(1);
    window->Set_Counter(Player::Human, 27);
    auto* counter = Child<QLineEdit>("HumPerC");
    QLineEdit box(QStringLiteral("27"), counter->parentWidget());
    box.setFont(counter->font());
    box.setFrame(false);
    box.setAlignment(Qt::AlignCenter);
    box.setTextMargins(0, 0, 0, 0);
    box.setFocusPolicy(Qt::ClickFocus);
    box.setPalette(counter->palette());
    box.setGeometry(counter->geometry());
    box.hide();
    EXPECT_TRUE(counter->isReadOnly());
    EXPECT_EQ(counter->grab().toImage(), box.grab().toImage());
}

}  // namespace
