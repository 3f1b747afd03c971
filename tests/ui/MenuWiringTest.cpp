// The level, flip-time, Help and About items of the main window, chosen with the mouse in their menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>
#include <map>
#include <vector>

#include "core/FlipTimes.h"
#include "core/Levels.h"
#include "core/MatchMe.h"
#include "dialogs/AboutBox.h"
#include "dialogs/CustomBoardDialog.h"
#include "dialogs/Help.h"
#include "dialogs/MatchMeHistory.h"
#include "dialogs/NumberBox.h"
#include "dialogs/ThinkDepthDialog.h"
#include "testkit/BusyStates.h"
#include "testkit/TurnHelpers.h"
#include "tests/dialogs/ModalSteps.h"
#include "tests/ui/WindowFixture.h"

namespace {

// Notes when each watched widget is hidden, on a clock started with the watch.
class HideWatch : public QObject {
public:
    HideWatch() { clock_.start(); }
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    std::map<QObject*, qint64> hiddenAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) hiddenAt[watched] = clock_.elapsed();
        return false;
    }

private:
    QElapsedTimer clock_;
};

class MenuWiringTest : public WindowTest {
protected:
    // Chooses an item as the user does: opens the menu that holds it and clicks the item. Returns once the
    // item's command has returned, so after any modal window it opened is gone.
    void Choose(QAction* item) {
        auto* menu = qobject_cast<QMenu*>(item->parent());
        ASSERT_NE(menu, nullptr) << item->text().toStdString();
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        EXPECT_FALSE(menu->isVisible()) << "the click did not choose " << item->text().toStdString();
    }

    // The seconds of the flip-time items that carry a check mark.
    std::vector<float> Checked_Times() {
        std::vector<float> out;
        for (const float seconds : kFlipTimes) {
            if (window->Time_Item(seconds)->isChecked()) out.push_back(seconds);
        }
        return out;
    }

    void Click_Cell(int cell) {
        const GameState& g = State();
        const int col = Col_Of(g, cell);
        const int row = Row_Of(g, cell);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          Board_Point((col - 1) * 28 + 14, (row - 1) * 28 + 14));
    }

    // The client area the window holds for a board of rows x cols: 28-pixel cells in a 2-pixel border, and the
    // 44-pixel status strip.
    static QSize Client_For(int rows, int cols) { return {cols * 28 + 4, rows * 28 + 4 + 44}; }
};

struct LevelCase {
    int level;
    int rows, cols;
};

// Rule: each level item starts a game of its level at once, and the window takes the size of the new board.
TEST_F(MenuWiringTest, LevelItemsStartAGameOfTheirSize) {
    Start_Level(1);
    // Every step changes the board's size, so each resize shows.
    const LevelCase cases[] = {{2, 15, 15}, {3, 16, 25}, {1, 8, 8}};
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const std::vector<Piece> oldBoard = State().Board;
        Choose(window->Level_Item(c.level));
        const GameState& g = State();
        EXPECT_EQ(g.Level, c.level);
        EXPECT_EQ(g.Rows, c.rows);
        EXPECT_EQ(g.Cols, c.cols);
        EXPECT_EQ(g.CellCount, c.rows * c.cols);
        EXPECT_NE(g.Board, oldBoard) << "no new deal";
        EXPECT_EQ(window->centralWidget()->size(), Client_For(c.rows, c.cols));
        EXPECT_TRUE(window->isVisible());
    }
}

// Rule: Custom asks for equals and couples, then for the think depth, in the real dialogs, and plays that board:
// 2 equals and 10 couples on 4 rows of 5.
TEST_F(MenuWiringTest, CustomItemPlaysTheFieldSetInItsDialogs) {
    Start_Level(1);
    ModalSteps steps;
    steps
        .Then([](QDialog& d) {
            auto& field = dynamic_cast<CustomBoardDialog&>(d);
            Click_Lower_Arrow(field.VScroll(0), 22);
            EXPECT_EQ(field.Number_Box(0).Text(), "10");
            EXPECT_EQ(field.Number_Box(1).Text().trimmed(), "2");
            field.ButtonOK().click();
        })
        .Then([](QDialog& d) {
            auto& depth = dynamic_cast<ThinkDepthDialog&>(d);
            EXPECT_EQ(depth.Number_Box().Text(), "2");
            depth.ButtonOK().click();
        });
    Choose(window->Level_Item(kCustomLevel));

    EXPECT_EQ(steps.showings, 2);
    const GameState& g = State();
    EXPECT_EQ(g.Level, 4);
    EXPECT_EQ(g.Equals, 2);
    EXPECT_EQ(g.Couples, 10);
    EXPECT_EQ(g.Rows, 4);
    EXPECT_EQ(g.Cols, 5);
    EXPECT_EQ(g.RecallSize, 4);
    EXPECT_EQ(window->centralWidget()->size(), Client_For(4, 5));
}

// Rule: Match Me deals the Beginner board against the kept memory and says it in the title, the window wide enough
// for it; another level gives the window back its title and the width of its board; Match Me History shows the
// standing.
TEST_F(MenuWiringTest, MatchMeShowsTheMemoryInTheTitle) {
    Start_Level(1);
    const int beginnerWidth = window->width();
    State().MatchMe.cards = 27;
    State().MatchMe.bestBeaten = 21;
    Choose(window->Level_Item(kMatchMeLevel));
    const GameState& g = State();
    EXPECT_EQ(g.Level, 5);
    EXPECT_EQ(g.RecallSize, 27);
    // The client area is as wide as the title needs; the board keeps its cells and its place at the left.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("PieceUp"))->geometry(), QRect(0, 0, 8 * 28 + 4, 8 * 28 + 4));
    EXPECT_EQ(window->centralWidget()->height(), Client_For(8, 8).height());
    EXPECT_TRUE(window->windowTitle().startsWith("27 card")) << window->windowTitle().toStdString();
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    EXPECT_GE(window->width(), QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 60);

    ModalSteps steps;
    steps.Then([](QDialog& d) {
        auto& history = dynamic_cast<MatchMeHistory&>(d);
        QStringList texts;
        for (const QLabel* label : history.findChildren<QLabel*>()) texts << label->text();
        const QString all = texts.join(QLatin1Char('|'));
        EXPECT_TRUE(all.contains("keep 27 card")) << all.toStdString();
        EXPECT_TRUE(all.contains("kept 21 card")) << all.toStdString();
        history.OKBut().click();
    });
    Choose(window->Match_Me_Item());
    EXPECT_EQ(steps.showings, 1);

    Choose(window->Level_Item(1));
    EXPECT_EQ(window->windowTitle(), "Tessel");
    EXPECT_EQ(window->width(), beginnerWidth);
    EXPECT_EQ(State().MatchMe.cards, 27) << "a game left for another level moves nothing";
}

// Rule: a flip-time item sets its wait and moves the single check mark to itself, also when it carries the mark
// already, and the running game goes on.
TEST_F(MenuWiringTest, FlipTimeItemSetsItsWaitAndMovesTheMark) {
    std::vector<float> times(kFlipTimes.begin(), kFlipTimes.end());
    times.push_back(kFlipTimes.back());  // the item that carries the mark already
    times.push_back(kFirstFlipTime);
    Start_Level(1);
    Click_Cell(1);
    const GameState before = State();
    for (const float seconds : times) {
        SCOPED_TRACE(std::to_string(seconds) + " s");
        Choose(window->Time_Item(seconds));
        EXPECT_EQ(State().FlipTime, seconds);
        EXPECT_EQ(Checked_Times(), std::vector<float>{seconds});
        EXPECT_EQ(State().Board, before.Board) << "a new game began";
        EXPECT_EQ(State().PickNo, 2) << "the turn was lost";
    }
}

// Rule: a flip time chosen in the middle of a turn sets the covering waits of that very turn.
TEST_F(MenuWiringTest, FlipTimeTakesEffectAtTheNextCovering) {
    Start_Level(1);
    const GameState& g = State();
    const std::vector<int> set = Cells_Of_Face(g, g.Board[1].Face);
    ASSERT_EQ(set.size(), 2u);
    HideWatch watch;
    QWidget* mould1 = Child<QWidget>("Mould1");
    QWidget* mould2 = Child<QWidget>("Mould2");
    watch.Watch(mould1);
    watch.Watch(mould2);

    Click_Cell(set[0]);
    Choose(window->Time_Item(0.5f));
    Click_Cell(set[1]);

    ASSERT_EQ(g.HumSets, 1) << "the set was not taken";
    ASSERT_TRUE(watch.hiddenAt.count(mould1) && watch.hiddenAt.count(mould2)) << "the cards were not covered";
    // One covering wait lies between the two coverings: 500 ms now, where it was 1000 before the choice.
    // The pauses keep to the turn's timeline, so a late first covering shortens the gap by as much.
    const qint64 wait = watch.hiddenAt[mould2] - watch.hiddenAt[mould1];
    EXPECT_GE(wait, 450);
    EXPECT_LT(wait, 1000);
}

// Rule: at every busy moment each of these items does nothing: no new game, no window, and the check mark stays
// on the game's item, also on the item clicked.
TEST_F(MenuWiringTest, ItemsDoNothingWhileBusy) {
    Start_Level(1);
    Choose(window->Time_Item(0.75f));
    for (const BusyState& busy : kBusyStates) {
        SCOPED_TRACE(busy.what);
        window->Set_Pointer(busy.pointer);
        State().PickNo = static_cast<std::uint8_t>(busy.pickNo);
        const GameState before = State();
        const QRect geometry = window->geometry();
        ModalSteps noneExpected;

        std::vector<QAction*> items{window->Help_Item(), window->About_Item()};
        for (int level = 1; level <= static_cast<int>(kLevels.size()); ++level) {
            items.push_back(window->Level_Item(level));
        }
        items.push_back(window->Match_Me_Item());
        for (const float seconds : kFlipTimes) items.push_back(window->Time_Item(seconds));
        for (QAction* item : items) {
            SCOPED_TRACE(item->objectName().toStdString());
            Choose(item);
            EXPECT_EQ(Checked_Times(), std::vector<float>{0.75f});
            EXPECT_EQ(State().FlipTime, 0.75f);
            EXPECT_EQ(State().Level, 1);
            EXPECT_EQ(State().Board, before.Board);
            EXPECT_EQ(window->geometry(), geometry);
        }
        EXPECT_EQ(noneExpected.showings, 0);
        State().PickNo = 1;
        window->Set_Pointer(PointerShape::Default);
    }
}

// Rule: choosing the level being played deals anew with the same settings, keeping the flip time and its mark.
TEST_F(MenuWiringTest, SameLevelAgainKeepsTheFlipTime) {
    Start_Level(2);
    Choose(window->Time_Item(2.0f));
    const std::vector<Piece> oldBoard = State().Board;
    Choose(window->Level_Item(2));
    EXPECT_NE(State().Board, oldBoard) << "no new deal";
    EXPECT_EQ(State().CellCount, 225);
    EXPECT_EQ(State().FlipTime, 2.0f);
    EXPECT_EQ(Checked_Times(), std::vector<float>{2.0f});
}

// Rule: Help Topics and About Tessel each open their window modally over the main window and return once it is
// closed; each reopens from the menu.
TEST_F(MenuWiringTest, HelpAndAboutOpenModallyFromTheMenu) {
    Start_Level(1);
    QWidget* main = window.get();
    auto expectModalOverMain = [main](QDialog& d, const char* title) {
        EXPECT_EQ(d.windowTitle(), title);
        EXPECT_EQ(QApplication::activeModalWidget(), &d);
        EXPECT_EQ(d.parentWidget(), main);
    };
    ModalSteps steps;
    steps
        .Then([&](QDialog& d) {
            expectModalOverMain(d, "Help for Tessel");
            dynamic_cast<Help&>(d).OKBut().click();
        })
        .Then([&](QDialog& d) {
            expectModalOverMain(d, "About Tessel");
            dynamic_cast<AboutBox&>(d).OKBut().click();
        })
        .Then([&](QDialog& d) {
            expectModalOverMain(d, "Help for Tessel");
            d.close();
        })
        .Then([&](QDialog& d) {
            expectModalOverMain(d, "About Tessel");
            d.close();
        });
    Choose(window->Help_Item());
    EXPECT_EQ(steps.showings, 1);
    Choose(window->About_Item());
    EXPECT_EQ(steps.showings, 2);
    Choose(window->Help_Item());
    Choose(window->About_Item());
    EXPECT_EQ(steps.showings, 4);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Rule: while one of the game's windows is open modally, no item of the main window runs its command, however it
// is chosen: the open command would otherwise run a second one under it, or show its own dialog again from inside.
TEST_F(MenuWiringTest, NoCommandRunsWhileAModalWindowIsOpen) {
    Start_Level(1);
    const std::vector<Piece> board = State().Board;
    std::vector<QAction*> items{window->Help_Item(), window->About_Item()};
    for (int level = 1; level <= kCustomLevel; ++level) items.push_back(window->Level_Item(level));
    for (const float seconds : kFlipTimes) items.push_back(window->Time_Item(seconds));
    for (const char* name : {"mnuNew", "mnuBest", "mnuExit"}) items.push_back(Child<QAction>(name));
    ModalSteps steps;
    steps.Then([&](QDialog& help) {
        for (QAction* item : items) item->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), &help);
        dynamic_cast<Help&>(help).OKBut().click();
    });
    Choose(window->Help_Item());
    EXPECT_EQ(steps.showings, 1) << "a command showed a window under the open one";
    EXPECT_EQ(State().Board, board) << "a command dealt a new game under the open window";
    EXPECT_EQ(State().Level, 1);
    EXPECT_EQ(Checked_Times(), std::vector<float>{kFirstFlipTime});
}

}  // namespace
