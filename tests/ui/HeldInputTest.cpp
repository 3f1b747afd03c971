// Input during a wait: held, not lost, handed on in its order at the next pump or once the handler returns,
// while everything else the window system sends is handled during the wait.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/GameState.h"
#include "tests/ui/WindowFixture.h"
#include "ui/HeldInput.h"

namespace {

// A window that writes down the input it is given: "press 10,20", "release 10,20", "key A", "shortcut".
class Recorder final : public QWidget {
public:
    Recorder() {
        resize(200, 100);
        setFocusPolicy(Qt::StrongFocus);
        auto* shortcut = new QAction(this);
        shortcut->setShortcut(QKeySequence(Qt::Key_F2));
        connect(shortcut, &QAction::triggered, this, [this] { seen.push_back("shortcut"); });
        addAction(shortcut);
        show();
        activateWindow();
        setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }

    std::vector<std::string> seen;
    std::function<void()> onPress;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        seen.push_back("press " + Where(e));
        if (onPress) onPress();
    }
    void mouseReleaseEvent(QMouseEvent* e) override { seen.push_back("release " + Where(e)); }
    void keyPressEvent(QKeyEvent* e) override { seen.push_back("key " + e->text().toStdString()); }

private:
    static std::string Where(QMouseEvent* e) {
        return std::to_string(e->position().toPoint().x()) + "," + std::to_string(e->position().toPoint().y());
    }
};

// Input the way the window system delivers it: to the top-level window, through the shortcut map.
void Click(QWidget& w, QPoint at) { QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at); }
void Key(QWidget& w, Qt::Key key) { QTest::keyClick(w.windowHandle(), key); }

// Runs an event loop for that long inside a wait, as the game's pauses do; `during` runs once the loop is going.
void Wait_With_Loop(HeldInput& held, int ms, const std::function<void()>& during) {
    const HeldInput::Wait wait(held);
    QEventLoop loop;
    QTimer::singleShot(0, during);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class HeldInputTest : public ::testing::Test {
protected:
    HeldInput held;
    Recorder window;
};

// Presses, keys and shortcuts made during a wait reach nothing then, and all of them, in their order, at the release.
TEST_F(HeldInputTest, InputDuringAWaitIsHandedOnInItsOrderAtTheRelease) {
    Wait_With_Loop(held, 50, [&] {
        Click(window, {10, 20});
        Key(window, Qt::Key_A);
        Key(window, Qt::Key_F2);
        Click(window, {30, 40});
    });
    EXPECT_TRUE(window.seen.empty()) << window.seen.front();

    held.Release();
    EXPECT_EQ(window.seen, (std::vector<std::string>{"press 10,20", "release 10,20", "key a", "shortcut",
                                                     "press 30,40", "release 30,40"}));
    EXPECT_EQ(held.Held_Count(), 0u);
}

// Without a pump, what a wait held is handed on once the running handler returns to an event loop: not lost.
TEST_F(HeldInputTest, HeldInputIsHandedOnWhenTheHandlerReturns) {
    Wait_With_Loop(held, 30, [&] { Click(window, {5, 5}); });
    ASSERT_TRUE(window.seen.empty());
    QApplication::processEvents();
    EXPECT_EQ(window.seen, (std::vector<std::string>{"press 5,5", "release 5,5"}));
}

// A press handed on whose handler waits again: what arrives in that wait comes after the rest of the line.
TEST_F(HeldInputTest, InputHeldInsideAHandedOnHandlerKeepsItsPlace) {
    bool first = true;
    window.onPress = [&] {
        if (!first) return;
        first = false;
        Wait_With_Loop(held, 30, [&] { Click(window, {3, 3}); });
    };
    Wait_With_Loop(held, 30, [&] {
        Click(window, {1, 1});
        Click(window, {2, 2});
    });
    held.Release();
    EXPECT_EQ(window.seen, (std::vector<std::string>{"press 1,1", "release 1,1", "press 2,2", "release 2,2",
                                                     "press 3,3", "release 3,3"}));
}

// Input arriving between waits while older input is still held is not held itself, and comes after the older.
TEST_F(HeldInputTest, NewInputLetsTheOlderGoFirst) {
    Wait_With_Loop(held, 30, [&] { Key(window, Qt::Key_X); });
    Key(window, Qt::Key_Y);
    EXPECT_EQ(window.seen, (std::vector<std::string>{"key x", "key y"}));
}

// A held key that opens a dialog: the dialog gets the input that follows and can be closed; nothing stays stuck.
TEST_F(HeldInputTest, ADialogOpenedByHeldInputTakesTheInputThatFollows) {
    bool closed = false;
    window.onPress = [&] {
        QDialog dialog(&window);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setGeometry(0, 0, 80, 30);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QTimer::singleShot(50, [&] {
            Click(*ok->window(), ok->mapTo(ok->window(), QPoint(40, 15)));
        });
        closed = dialog.exec() == QDialog::Accepted;
    };
    Wait_With_Loop(held, 30, [&] {
        Click(window, {1, 1});
        Key(window, Qt::Key_Z);  // blocked by the dialog when it is handed on, as it would have been on arrival
    });
    QElapsedTimer clock;
    clock.start();
    while (!closed && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(closed) << "the dialog never got its click";
    EXPECT_EQ(held.Held_Count(), 0u);
}

using LivePauseTest = WindowTest;

// The window goes on painting during a wait: a repaint asked for meanwhile is done before the wait ends.
TEST_F(LivePauseTest, WindowPaintsDuringAWait) {
    Start_Level(1);
    QApplication::processEvents();
    auto* board = Child<QWidget>("PieceUp");
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    board->installEventFilter(&counter);
    QTimer::singleShot(20, board, [board] { board->update(); });
    window->Sleep(150);
    EXPECT_GT(counter.paints, 0) << "the board was not painted during the wait";
    board->removeEventFilter(&counter);
}

// After a set the user keeps the turn: a card clicked while the set is covered waits for the covering to end and
// is then the first pick of the user's next turn.
TEST_F(LivePauseTest, ClickDuringTheCoveringAfterASetIsTheNextTurnsFirstPick) {
    Start_Level(1);
    State().FlipTime = 0.5f;
    QApplication::processEvents();
    GameState& g = State();
    int a = 0, b = 0, other = 0;
    for (int i = 1; i <= g.CellCount && !b; ++i) {
        for (int j = i + 1; j <= g.CellCount && !b; ++j) {
            if (g.Board[i].Face == g.Board[j].Face) a = i, b = j;
        }
    }
    for (int i = 1; i <= g.CellCount && !other; ++i) {
        if (i != a && i != b) other = i;
    }
    ASSERT_TRUE(a && b && other);
    auto centre = [&](int cell) {
        return Board_Point((Col_Of(g, cell) - 1) * 28 + 14, (Row_Of(g, cell) - 1) * 28 + 14);
    };
    QWindow* handle = window->windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, {}, centre(a));
    // The click lands in the covering's waits (0.7 s, then 3 x 0.5 s), which run inside the second click's handler.
    int pickNoLateInCovering = -1;
    QTimer::singleShot(300, [&] { QTest::mouseClick(handle, Qt::LeftButton, {}, centre(other)); });
    QTimer::singleShot(2000, [&] { pickNoLateInCovering = g.PickNo; });
    QTest::mouseClick(handle, Qt::LeftButton, {}, centre(b));
    EXPECT_EQ(g.HumSets, 1);
    EXPECT_EQ(pickNoLateInCovering, g.Equals + 1) << "the held click was handled before the covering ended";

    QApplication::processEvents();
    EXPECT_EQ(g.PickNo, 2);
    EXPECT_EQ(g.Picks[1].Cell, other);
}

}  // namespace
