// Input during a wait: held, not lost, handed on in its order at the next pump or once the handler returns,
// while everything else the window system sends is handled during the wait.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/GameState.h"
#include "tests/ui/WindowFixture.h"
#include "ui/HeldInput.h"

namespace {

// A window that writes down the input it is given: "press 10,20", "release 10,20", "key a", "key Right", "shortcut";
// moves too ("move 5,5") once it tracks the mouse.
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
    std::function<void(QKeyEvent*)> onKey;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        seen.push_back("press " + Where(e));
        if (onPress) onPress();
    }
    void mouseReleaseEvent(QMouseEvent* e) override { seen.push_back("release " + Where(e)); }
    void mouseMoveEvent(QMouseEvent* e) override { seen.push_back("move " + Where(e)); }
    void keyPressEvent(QKeyEvent* e) override {
        const QString name = e->text().trimmed().isEmpty() ? QKeySequence(e->key()).toString() : e->text();
        seen.push_back("key " + name.toStdString());
        if (onKey) onKey(e);
    }

private:
    static std::string Where(QMouseEvent* e) {
        return std::to_string(e->position().toPoint().x()) + "," + std::to_string(e->position().toPoint().y());
    }
};

// Input the way the window system delivers it: to the top-level window, through the shortcut map.
void Click(QWidget& w, QPoint at) { QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at); }
void Key(QWidget& w, Qt::Key key) { QTest::keyClick(w.windowHandle(), key); }
void Move(QWidget& w, QPoint to) { QTest::mouseMove(w.windowHandle(), to); }

// n entries of the same line.
std::vector<std::string> Times(std::size_t n, const std::string& line) { return std::vector<std::string>(n, line); }
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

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
    // Generous: the click is handed on as soon as the loop turns, however busy the machine.
    while (!closed && clock.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(closed) << "the dialog never got its click in 30 s";
    EXPECT_EQ(held.Held_Count(), 0u);
}

// A flood of one key (marked auto-repeat or not), a pattern of two keys in turn and clicks on one spot are each held
// as one record with a count, and handed on whole, in their order, every event as often as it came.
TEST_F(HeldInputTest, AFloodIsHeldSmallAndHandedOnWhole) {
    Wait_With_Loop(held, 10, [&] {
        for (int i = 0; i < 20000; ++i) Key(window, Qt::Key_X);
        Click(window, {10, 20});
        for (int i = 0; i < 300; ++i) {
            Key(window, Qt::Key_A);
            Key(window, Qt::Key_B);
        }
        for (int i = 0; i < 50; ++i) Click(window, {30, 40});
        // Taps the X platform takes, in bursts, for auto-repeat.
        for (int i = 0; i < 2000; ++i) {
            const bool repeat = i % 7 < 3;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), repeat);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), repeat);
            QApplication::sendEvent(window.windowHandle(), &press);
            QApplication::sendEvent(window.windowHandle(), &release);
        }
    });
    // Every event, and the moves Qt makes before a press at a new place.
    EXPECT_GE(held.Held_Count(), 2u * 20000 + 2 + 4 * 300 + 2 * 50 + 2 * 2000);
    EXPECT_LE(held.Held_Records(), 6u) << "the repeats were held one by one";

    held.Release();
    std::vector<std::string> ab;
    for (int i = 0; i < 300; ++i) ab.insert(ab.end(), {"key a", "key b"});
    std::vector<std::string> clicks;
    for (int i = 0; i < 50; ++i) clicks.insert(clicks.end(), {"press 30,40", "release 30,40"});
    EXPECT_EQ(window.seen,
              Joined({Times(20000, "key x"), {"press 10,20", "release 10,20"}, ab, clicks, Times(2000, "key x")}));
    EXPECT_EQ(held.Held_Count(), 0u);
}

// Moves straight after one another keep only the last; every press and release still comes where it was made.
TEST_F(HeldInputTest, MovesBetweenPressesKeepOnlyTheLast) {
    window.setMouseTracking(true);
    Move(window, {1, 1});
    window.seen.clear();
    Wait_With_Loop(held, 10, [&] {
        for (int x = 2; x < 100; ++x) Move(window, {x, 5});
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {99, 5});
        for (int x = 98; x > 50; --x) Move(window, {x, 6});
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {51, 6});
        for (int y = 7; y < 60; ++y) Move(window, {51, y});
    });
    EXPECT_LE(held.Held_Records(), 5u);
    held.Release();
    EXPECT_EQ(window.seen,
              (std::vector<std::string>{"move 99,5", "press 99,5", "move 51,6", "release 51,6", "move 51,59"}));
}

// A long line is handed on in steps: between them the window handles what is pending (a timer here, a window
// manager's ping in the program), and input arriving then is held behind the line for the next release.
TEST_F(HeldInputTest, ALongReleaseLetsTheWindowAnswerAndHoldsWhatArrivesMeanwhile) {
    // Each x takes 50 us to handle: 2000 of them take 100 ms.
    window.onKey = [](QKeyEvent* e) {
        if (e->key() != Qt::Key_X) return;
        QElapsedTimer spin;
        spin.start();
        while (spin.nsecsElapsed() < 50000) {
        }
    };
    Wait_With_Loop(held, 10, [&] {
        for (int i = 0; i < 2000; ++i) Key(window, Qt::Key_X);
    });
    std::size_t seenWhenTheTimerRan = 0;
    QTimer::singleShot(0, &window, [&] {
        seenWhenTheTimerRan = window.seen.size();
        Key(window, Qt::Key_Z);
    });
    held.Release();
    EXPECT_GT(seenWhenTheTimerRan, 0u) << "the timer did not run while the line was handed on";
    EXPECT_LT(seenWhenTheTimerRan, 2000u) << "the timer did not run while the line was handed on";
    EXPECT_EQ(window.seen, Times(2000, "key x")) << "the key pressed during the release overtook the line";
    EXPECT_EQ(held.Held_Count(), 2u);

    QApplication::processEvents();
    EXPECT_EQ(window.seen, Joined({Times(2000, "key x"), {"key z"}}));
    EXPECT_EQ(held.Held_Count(), 0u);
}

// A run the window calls idle (every event of it would change nothing now) is let go instead of handed on; a run
// that becomes idle once its first event has been handed on (a Space that turns its card, then is refused) is
// handed on once.
TEST_F(HeldInputTest, IdleRunsAreLetGo) {
    bool jSeen = false;
    window.onKey = [&](QKeyEvent* e) { jSeen = jSeen || e->key() == Qt::Key_J; };
    held.Set_Idle_Keys([&](QObject*, const QKeyEvent& key) {
        return key.key() == Qt::Key_I || (key.key() == Qt::Key_J && jSeen);
    });
    Wait_With_Loop(held, 10, [&] {
        for (int i = 0; i < 5000; ++i) Key(window, Qt::Key_I);
        Key(window, Qt::Key_X);
        for (int i = 0; i < 5000; ++i) Key(window, Qt::Key_J);
        Key(window, Qt::Key_Y);
        for (int i = 0; i < 3; ++i) Key(window, Qt::Key_I);
    });
    held.Release();
    EXPECT_EQ(window.seen, (std::vector<std::string>{"key x", "key j", "key y"}));
    EXPECT_EQ(held.Held_Count(), 0u);
}

// A key the window lets pass goes by a wait at once while nothing it may not overtake is held: hovering, and the
// release of a key that is no modifier. Behind anything else it waits its turn, so it never changes what held
// input meets.
TEST_F(HeldInputTest, PassingKeysGoByOnlyWhatTheyMayOvertake) {
    held.Set_Passing_Keys([](QObject*, const QKeyEvent& key) { return key.key() == Qt::Key_Right; });
    QWindow* w = window.windowHandle();
    struct Case {
        const char* held;
        std::function<void()> before, after;  // the input made before and after the key, in the wait
        bool passes;
        std::vector<std::string> seen;  // the window's record once the line has been handed on
    };
    const std::vector<Case> cases{
        {"nothing", [] {}, [] {}, true, {"key Right"}},
        {"a move", [&] { Move(window, {7, 7}); }, [] {}, true, {"key Right"}},
        {"a key's release", [&] { QTest::keyRelease(w, Qt::Key_Space); }, [] {}, true, {"key Right"}},
        {"Alt's release", [&] { QTest::keyRelease(w, Qt::Key_Alt); }, [] {}, false, {"key Right"}},
        {"a key", [&] { Key(window, Qt::Key_Space); }, [] {}, false, {"key Space", "key Right"}},
        {"a click", [&] { Click(window, {5, 5}); }, [] {}, false, {"press 5,5", "release 5,5", "key Right"}},
        {"a drag",
         [&] {
             QTest::mousePress(w, Qt::LeftButton, {}, {5, 5});
             Move(window, {9, 9});
         },
         [&] { QTest::mouseRelease(w, Qt::LeftButton, {}, {9, 9}); }, false,
         {"press 5,5", "move 9,9", "key Right", "release 9,9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        window.seen.clear();
        bool passedInTheWait = false;
        Wait_With_Loop(held, 10, [&] {
            c.before();
            Key(window, Qt::Key_Right);
            passedInTheWait = std::count(window.seen.begin(), window.seen.end(), "key Right") == 1;
            c.after();
        });
        EXPECT_EQ(passedInTheWait, c.passes);
        held.Release();
        EXPECT_EQ(window.seen, c.seen);
    }
}

// Past the record limit, distinct input that cannot be a pick is dropped; every press, release, Space and Enter
// is still held and handed on in its order.
TEST(HeldInputLimit, PastTheLimitOnlyWhatMayBeAPickIsHeld) {
    HeldInput held(3);
    Recorder window;
    const std::vector<Qt::Key> letters{Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F,
                                       Qt::Key_G, Qt::Key_H, Qt::Key_I, Qt::Key_J, Qt::Key_K, Qt::Key_L,
                                       Qt::Key_M, Qt::Key_N, Qt::Key_O, Qt::Key_P};
    Wait_With_Loop(held, 10, [&] {
        // Four taps a record: a to d, e to h, then the third record, where i is the last taken.
        for (Qt::Key letter : letters) Key(window, letter);
        Click(window, {10, 10});
        Key(window, Qt::Key_Q);
        Key(window, Qt::Key_Space);
        Click(window, {20, 20});
        Key(window, Qt::Key_R);
        Key(window, Qt::Key_Return);
    });
    held.Release();
    const std::vector<std::string> firstNine{"key a", "key b", "key c", "key d", "key e",
                                             "key f", "key g", "key h", "key i"};
    EXPECT_EQ(window.seen, Joined({firstNine,
                                   {"press 10,10", "release 10,10", "key Space", "press 20,20", "release 20,20",
                                    "key Return"}}));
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
