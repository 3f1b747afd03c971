// Playing with the keyboard: the focused cell, the keys that move it, the keys that pick it, and the ring that shows it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/CommandGate.h"
#include "core/GameState.h"
#include "testkit/FakeSurface.h"
#include "tests/ui/WindowFixture.h"
#include "core/Board.h"
#include "ui/BoardReading.h"
#include "ui/BoardView.h"
#include "ui/FieldLayout.h"
#include "ui/FocusRing.h"

namespace {

using Cell = std::pair<int, int>;  // col, row

// A board picture of its own, 3 rows of 5, that records the picks it makes.
class BoardKeys : public ::testing::Test {
protected:
    BoardKeys() {
        g.Rows = 3;
        g.Cols = 5;
        g.Equals = 2;
        g.PickNo = 1;
        g.Board.assign(16, Piece{});
        board.Set_Pick_Handler([this](int col, int row) { picks.emplace_back(col, row); });
    }

    void Keys(std::initializer_list<Qt::Key> keys) {
        for (Qt::Key key : keys) QTest::keyClick(&board, key);
    }

    Cell Focus() const { return {board.Focus_Col(), board.Focus_Row()}; }

    GameState g;
    FakeSurface surface;
    BoardView board{g, surface, nullptr};
    std::vector<Cell> picks;
};

struct MoveCase {
    const char* name;
    std::vector<Qt::Key> keys;
    Cell focus;
};

// The arrows move one cell and stop at the edges; Home/End go to the row's ends, PageUp/PageDown to the column's.
TEST_F(BoardKeys, KeysMoveTheFocusedCellWithinTheBoard) {
    const std::vector<MoveCase> cases{
        {"nothing pressed: the first cell", {}, {1, 1}},
        {"right", {Qt::Key_Right}, {2, 1}},
        {"left at the left edge stays", {Qt::Key_Left}, {1, 1}},
        {"up at the top stays", {Qt::Key_Up}, {1, 1}},
        {"right past the right edge stops there",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
         {5, 1}},
        {"down past the bottom stops there", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, {1, 3}},
        {"down then left and up", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}, {1, 2}},
        {"End: the row's last cell", {Qt::Key_Down, Qt::Key_End}, {5, 2}},
        {"Home: the row's first cell", {Qt::Key_Down, Qt::Key_End, Qt::Key_Left, Qt::Key_Home}, {1, 2}},
        {"PageDown: the column's last cell", {Qt::Key_Right, Qt::Key_PageDown}, {2, 3}},
        {"PageUp: the column's first cell", {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_PageUp}, {2, 1}},
        {"the far corner", {Qt::Key_End, Qt::Key_PageDown}, {5, 3}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Keys({Qt::Key_Home, Qt::Key_PageUp});  // back to the first cell
        for (Qt::Key key : c.keys) QTest::keyClick(&board, key);
        EXPECT_EQ(Focus(), c.focus);
    }
    EXPECT_TRUE(picks.empty()) << "moving picked a card";
}

// Space and Enter pick the focused cell through the gate every press passes; a refused key picks nothing.
TEST_F(BoardKeys, SpaceAndEnterPickTheFocusedCellWhenAPressWould) {
    Keys({Qt::Key_End, Qt::Key_Down});
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        picks.clear();
        QTest::keyClick(&board, key);
        EXPECT_EQ(picks, std::vector<Cell>{Cell(5, 2)}) << "key " << key;
    }

    struct Refusal {
        const char* name;
        int pointer;
        int pickNo;
    };
    for (const Refusal& r : {Refusal{"the computer plays", PointerShape::Hourglass, 1},
                             Refusal{"the window is laid out", PointerShape::NoDrop, 1},
                             Refusal{"the user's turn is being closed", PointerShape::Default, 3}}) {
        SCOPED_TRACE(r.name);
        surface.pointer = r.pointer;
        g.PickNo = static_cast<std::uint8_t>(r.pickNo);
        ASSERT_FALSE(May_Command(g, surface));
        picks.clear();
        Keys({Qt::Key_Space, Qt::Key_Return});
        EXPECT_TRUE(picks.empty());
    }
}

// A smaller board keeps the focused cell on it: the corner of the old board becomes the corner of the new one.
TEST_F(BoardKeys, ASmallerBoardKeepsTheFocusOnIt) {
    Keys({Qt::Key_End, Qt::Key_PageDown});
    g.Rows = 2;
    g.Cols = 2;
    EXPECT_EQ(Focus(), Cell(2, 2));
    Keys({Qt::Key_Left});
    EXPECT_EQ(Focus(), Cell(1, 2)) << "moves from where it is shown";
}

class WindowKeys : public WindowTest {
protected:
    void Activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Key(Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }

    BoardView* Board() { return Child<BoardView>("PieceUp"); }
    FocusRing* Ring() { return Child<FocusRing>("FocusRing"); }

    // The colour of the ring's edge and of the line inside it, as the window last put them on the screen.
    std::pair<QRgb, QRgb> Ring_On_Screen() {
        const QImage screen = Screen_Image();
        const QPoint top = Ring()->mapTo(window.get(), QPoint(Ring()->width() / 2, 0));
        return {screen.pixel(top + QPoint(0, 1)), screen.pixel(top + QPoint(0, 3))};
    }
};

const std::pair<QRgb, QRgb> kTakesPicks{qRgb(0, 0, 0), qRgb(255, 255, 255)};
const std::pair<QRgb, QRgb> kRefuses{qRgb(128, 128, 128), qRgb(255, 255, 255)};

// The board has the keys at start, and a mouse player never sees the ring: it shows after the first key that
// moves the cell and goes with the next press of the mouse, on the board or on a face-up card.
TEST_F(WindowKeys, TheRingShowsForTheKeysAndGoesWithTheMouse) {
    Start_Level(1);
    Activate();
    EXPECT_TRUE(Board()->hasFocus());
    EXPECT_FALSE(Ring()->isVisible());

    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    ASSERT_TRUE(Ring()->isVisible());
    EXPECT_EQ(Ring()->geometry(), Slot_Rect(2, 2));

    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, Board_Point(28, 28));
    ASSERT_EQ(State().PickNo, 1) << "a press on the lines between cells picks nothing";
    EXPECT_FALSE(Ring()->isVisible()) << "the press was the mouse's";

    Key(Qt::Key_Space);
    ASSERT_EQ(State().PickNo, 2) << "Space did not pick";
    EXPECT_TRUE(Ring()->isVisible()) << "Space shows which card it turned";
    auto* slot = Child<QLabel>("Mould1");
    ASSERT_TRUE(slot->isVisible());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, slot->mapTo(window.get(), slot->rect().center()));
    EXPECT_FALSE(Ring()->isVisible()) << "a press on a face-up card";
    EXPECT_EQ(State().PickNo, 2);
}

// The ring is drawn in front of a face-up card: black with white inside, the face showing within it.
TEST_F(WindowKeys, TheRingShowsOverAFaceUpCard) {
    Start_Level(1);
    Activate();
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    ASSERT_TRUE(Child<QLabel>("Mould1")->isVisible());
    QApplication::processEvents();
    const QImage screen = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect slot = Child<QLabel>("Mould1")->geometry().translated(window->centralWidget()->pos());
    const QPoint top(slot.center().x(), slot.top());
    EXPECT_EQ(screen.pixel(top + QPoint(0, 1)), qRgb(0, 0, 0));
    EXPECT_EQ(screen.pixel(top + QPoint(0, 2)), qRgb(0, 0, 0));
    EXPECT_EQ(screen.pixel(top + QPoint(0, 3)), qRgb(255, 255, 255));
    EXPECT_NE(screen.pixel(slot.center()), qRgb(0, 0, 0)) << "the ring leaves the face inside it";
}

// While the computer plays, Space turns nothing, and the cell still moves.
TEST_F(WindowKeys, KeysPickNothingWhileTheComputerPlays) {
    Start_Level(1);
    Activate();
    window->Set_Pointer(PointerShape::Hourglass);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    EXPECT_EQ(State().PickNo, 1);
    EXPECT_EQ(Board()->Focus_Col(), 2);
    window->Set_Pointer(PointerShape::Default);
}

// Space pressed during a wait is held like a press: no card turns during the wait, and it turns at the next pump.
TEST_F(WindowKeys, SpaceDuringAWaitTurnsTheCardAfterIt) {
    Start_Level(1);
    Activate();
    int pickDuringWait = -1;
    QTimer::singleShot(20, window.get(), [&] {
        Key(Qt::Key_Space);
        pickDuringWait = State().PickNo;
    });
    window->Sleep(150);
    EXPECT_EQ(pickDuringWait, 1) << "the key was handled during the wait";
    EXPECT_EQ(State().PickNo, 1);
    window->Pump_Events();
    EXPECT_EQ(State().PickNo, 2) << "the key held during the wait was lost";
}

// The ring is black and white while the board takes a pick, and grey while the gate refuses one: while the
// computer plays, while the window is laid out, and while the user's turn closes (which the window learns at its
// next pump or wait, the game making no call of its own for it).
TEST_F(WindowKeys, TheRingIsGreyWhileAPickWouldBeRefused) {
    Start_Level(1);
    Activate();
    Key(Qt::Key_Right);
    ASSERT_TRUE(Ring()->isVisible());
    struct Case {
        const char* name;
        int pointer;
        int pickNo;
        std::pair<QRgb, QRgb> ring;
    };
    for (const Case& c : {Case{"the board takes picks", PointerShape::Default, 1, kTakesPicks},
                          Case{"the computer plays", PointerShape::NoDrop, 1, kRefuses},
                          Case{"the window is laid out", PointerShape::Hourglass, 1, kRefuses},
                          Case{"the user's turn closes", PointerShape::Default, 3, kRefuses},
                          Case{"the board takes picks again", PointerShape::Default, 1, kTakesPicks}}) {
        SCOPED_TRACE(c.name);
        State().PickNo = static_cast<std::uint8_t>(c.pickNo);
        window->Set_Pointer(c.pointer);
        window->Pump_Events();
        EXPECT_EQ(Ring_On_Screen(), c.ring);
    }
}

// Through a turn played with the keys and the computer's turn after it: the ring turns grey with the user's last
// card and back only once the turn is the user's again; an arrow pressed while the computer plays moves the ring
// and the screen reader's focus at once; a Space pressed while the user's turn closes turns nothing.
TEST_F(WindowKeys, TheRingAnswersThroughTheComputersTurn) {
    Start_Level(1);
    Activate();
    GameState& g = State();
    g.FlipTime = 0.05f;  // the judging and the computer's cards keep their pauses; the coverings go quickly
    // Row 1: the first card, and one of another face to end the turn without a set.
    int other = 2;
    while (g.Board[other].Face == g.Board[1].Face) ++other;
    ASSERT_LE(other, g.Cols);
    std::vector<std::string> told;
    BoardReading::Of(Board())->Set_Teller([&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::Focus) told.push_back(event.accessibleInterface()->text(QAccessible::Name).toStdString());
    });
    Key(Qt::Key_Space);
    for (int i = 1; i < other; ++i) Key(Qt::Key_Right);
    ASSERT_EQ(g.PickNo, 2);

    struct Sample {
        int pointer;
        bool closing;
        std::pair<QRgb, QRgb> ring;
    };
    std::vector<Sample> samples;
    bool spacePressed = false;
    int colBefore = 0, colAfter = 0;
    QRect ringBefore, ringAfter;
    std::vector<std::string> toldForArrow;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, window.get(), [&] {
        const bool closing = g.PickNo > g.Equals;
        // The handler's own moments before the turn closes and after the computer's turn are none of this test's.
        if (closing || window->Pointer() == PointerShape::NoDrop) {
            samples.push_back({window->Pointer(), closing, Ring_On_Screen()});
        }
        if (closing && window->Pointer() == PointerShape::Default && !spacePressed) {
            // On a covered card: the next cell of the row.
            Key(Qt::Key_Right);
            Key(Qt::Key_Space);
            spacePressed = true;
        }
        if (window->Pointer() == PointerShape::NoDrop && colBefore == 0) {
            colBefore = Board()->Focus_Col();
            ringBefore = Ring()->geometry();
            told.clear();
            Key(Qt::Key_Left);
            colAfter = Board()->Focus_Col();
            ringAfter = Ring()->geometry();
            toldForArrow = told;
        }
    });
    // At every turn of the event loop, so at every pump of the game's: a busy machine whose pauses ran late and
    // were cut short (the turn keeps its pace) still gives samples in the closing turn and in the computer's.
    sampler.start(0);
    Key(Qt::Key_Space);  // the turn's last card: its handler covers the turn and plays the computer's
    sampler.stop();

    ASSERT_FALSE(samples.empty()) << "no sample fell in the closing turn nor in the computer's";
    EXPECT_TRUE(spacePressed) << "no sample fell in the closing turn";
    for (const Sample& s : samples) {
        EXPECT_EQ(s.ring, kRefuses) << (s.pointer == PointerShape::NoDrop ? "the computer plays" : "the turn closes");
    }
    ASSERT_NE(colBefore, 0) << "no sample fell in the computer's turn";
    EXPECT_EQ(colAfter, colBefore - 1) << "the arrow waited for the computer's turn";
    EXPECT_EQ(ringAfter, ringBefore.translated(-28, 0));
    const int row = Board()->Focus_Row();
    EXPECT_EQ(toldForArrow, std::vector<std::string>{BoardReading::Of(Board())->Name(Cell_Of(g, colAfter, row)).toStdString()});

    QApplication::processEvents();
    EXPECT_EQ(g.PickNo, 1) << "the Space pressed while the turn closed turned a card";
    EXPECT_EQ(Ring_On_Screen(), kTakesPicks);
}

// A Space held during a wait picks the cell focused when it was pressed: an arrow pressed before it moves the ring
// at once, an arrow pressed after it waits behind it, so it never changes which card the Space turns.
TEST_F(WindowKeys, AHeldSpaceTurnsTheCellFocusedWhenItWasPressed) {
    Start_Level(1);
    Activate();
    std::vector<int> cols;
    QTimer::singleShot(20, window.get(), [&] {
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right}) {
            Key(key);
            cols.push_back(Board()->Focus_Col());
        }
    });
    window->Sleep(150);
    EXPECT_EQ(cols, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(State().PickNo, 1);
    window->Pump_Events();
    ASSERT_EQ(State().PickNo, 2) << "the held Space was lost";
    EXPECT_EQ(State().Picks[1].Cell, Cell_Of(State(), 2, 1));
    EXPECT_EQ(Board()->Focus_Col(), 3);
}

// A key changes nothing, and so a held run of it may be let go, only where the board ignores it: the release of
// one of its keys, an arrow at the edge it points to, Space or Enter while the ring shows and the gate refuses.
TEST_F(WindowKeys, OnlyKeysTheBoardIgnoresChangeNothing) {
    Start_Level(1);
    Activate();
    auto idle = [&](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return Board()->Would_Change_Nothing(QKeyEvent(type, key, modifiers));
    };
    EXPECT_FALSE(idle(QEvent::KeyPress, Qt::Key_Left)) << "the first key shows the ring";
    Key(Qt::Key_Left);
    struct Case {
        const char* name;
        int pointer;
        QEvent::Type type;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool idle;
    };
    const int busy = PointerShape::NoDrop;
    const int free = PointerShape::Default;
    for (const Case& c : {
             Case{"Left at the left edge", free, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, true},
             Case{"Home in the first column", free, QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier, true},
             Case{"Right, which moves", free, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, false},
             Case{"the number pad's Left at the edge", free, QEvent::KeyPress, Qt::Key_Left, Qt::KeypadModifier, true},
             Case{"Space, which picks", free, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, false},
             Case{"Space while the computer plays", busy, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, true},
             Case{"Enter while the computer plays", busy, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, true},
             Case{"Shift+Space while the computer plays", busy, QEvent::KeyPress, Qt::Key_Space, Qt::ShiftModifier,
                  false},
             Case{"the release of Space", free, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, true},
             Case{"the release of an arrow", free, QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, true},
             Case{"the release of Alt", free, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, false},
             Case{"a letter", busy, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, false},
             Case{"F2", busy, QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, false},
         }) {
        SCOPED_TRACE(c.name);
        window->Set_Pointer(c.pointer);
        EXPECT_EQ(idle(c.type, c.key, c.modifiers), c.idle);
    }
    window->Set_Pointer(PointerShape::Default);
}

// Space held down through the computer's turn: the taps held meanwhile would each be refused, so none reaches the
// board at the next pump, and no card turns.
TEST_F(WindowKeys, SpacesHeldWhileTheComputerPlaysAreLetGoAtItsPump) {
    Start_Level(1);
    Activate();
    Key(Qt::Key_Right);
    struct SpaceCounter : QObject {
        int spaces = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) ++spaces;
            return false;
        }
    } counter;
    Board()->installEventFilter(&counter);
    window->Set_Pointer(PointerShape::NoDrop);
    QTimer::singleShot(10, window.get(), [&] {
        for (int i = 0; i < 5000; ++i) Key(Qt::Key_Space);
    });
    window->Sleep(100);
    window->Pump_Events();
    EXPECT_EQ(counter.spaces, 0);
    EXPECT_EQ(State().PickNo, 1);
    window->Set_Pointer(PointerShape::Default);
    Board()->removeEventFilter(&counter);
}

}  // namespace
