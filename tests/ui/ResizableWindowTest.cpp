// The main window at the sizes a player gives it: its cells, the board's place, presses, the keyboard's ring, the
// screen reader's cells, zoom, the level commands and the screen, at the actual size and grown. Each run has an
// offscreen screen of its own (ctest sets it: 1920 x 1080, 3840 x 2160 or 1366 x 768).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Levels.h"
#include "ui/BoardView.h"
#include "ui/FaceSlot.h"
#include "ui/FieldLayout.h"
#include "ui/FocusRing.h"
#include "tests/ui/WindowFixture.h"

namespace {

using Cell = std::pair<int, int>;  // col, row

enum class Shape { Actual, Maximized, FullScreen, Odd };

struct ShapeCase {
    const char* name;
    Shape shape;
    int level;
    bool grows;  // whether the cells grow: an odd size may be only wider than the board's smallest window
};

// Handles what the window system sent until the window's size has held still a while (a generous deadline for a
// busy machine), then paints the board: the hit test reads the cell size the last paint measured.
void Settle_Window(Tessel& window) {
    QElapsedTimer waited;
    waited.start();
    QSize seen;
    int quiet = 0;
    while (waited.elapsed() < 10000 && quiet < 5) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QSize now = window.size();
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
    }
    EXPECT_GE(quiet, 5) << "the window's size never held still; last " << seen.width() << "x" << seen.height();
    if (auto* board = window.findChild<BoardView*>(QStringLiteral("PieceUp"))) board->repaint();
}

class ResizableWindow : public WindowTest {
protected:
    BoardView* Board() { return Child<BoardView>("PieceUp"); }
    QRect Screen_Area() { return window->screen()->availableGeometry(); }

    void Settle() { Settle_Window(*window); }

    void Give_Shape(Shape shape) {
        switch (shape) {
        case Shape::Actual: break;
        case Shape::Maximized: window->showMaximized(); break;
        case Shape::FullScreen: window->showFullScreen(); break;
        case Shape::Odd: window->resize(1000, 517); break;
        }
        Settle();
    }

    // A menu command as the player chooses it.
    void Choose(QAction* item) {
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
    QAction* Item(const char* name) { return Child<QAction>(name); }

    // The room above the status row, in the client area.
    int Room_Height() { return Child<QWidget>("SpielerBar")->geometry().top() - 2; }

    // The pick a press at pixel (x, y) of the board's inner area made, if any.
    std::optional<Cell> Press(int x, int y) {
        std::vector<Cell> picks;
        Board()->Set_Pick_Handler([&picks](int col, int row) { picks.emplace_back(col, row); });
        const QPoint at = Board()->contentsRect().topLeft() + QPoint(x, y);
        QTest::mousePress(Board(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(Board(), Qt::LeftButton, {}, at);
        EXPECT_LE(picks.size(), 1u);
        return picks.empty() ? std::nullopt : std::optional<Cell>(picks.front());
    }
};

class EveryShape : public ResizableWindow, public ::testing::WithParamInterface<ShapeCase> {};

// Rule: the board takes square cells of the largest whole-pixel side that fits above the status row, never below
// 28, centred in the client area; the status row spans the window's width below it.
TEST_P(EveryShape, BoardTakesTheLargestCellsThatFitCentred) {
    const ShapeCase& c = GetParam();
    Start_Level(c.level);
    Give_Shape(c.shape);
    const GameState& g = State();
    const QSize client = window->centralWidget()->size();
    const int cell = window->Cell_Pixels();
    SCOPED_TRACE(::testing::Message() << "client " << client.width() << "x" << client.height() << ", cell " << cell);

    EXPECT_EQ(Board()->Cell_Pixels(), cell);
    EXPECT_EQ(Board()->contentsRect().size(), QSize(g.Cols * cell, g.Rows * cell)) << "whole cells";
    const QRect board = Board()->geometry();
    // The status row's first line is its bar, a few pixels below the room the board has (3 at the actual size,
    // grown with the row).
    const int statusTop = Child<QWidget>("SpielerBar")->geometry().top();
    EXPECT_LT(board.bottom(), statusTop);
    EXPECT_GE(board.left(), 0);
    EXPECT_LE(board.right(), client.width() - 1);
    // One pixel more a cell would not fit: across, or down above the status row.
    EXPECT_TRUE(g.Cols * (cell + 1) + 4 > client.width() || g.Rows * (cell + 1) + 4 > statusTop - 3)
        << "cells too small";
    if (c.shape == Shape::Actual) {
        EXPECT_EQ(cell, 28);
        EXPECT_EQ(board.topLeft(), QPoint(0, 0));
        return;
    }
    EXPECT_EQ(cell > 28, c.grows);
    // Centred: the grey beside the board is alike left and right, and above and below it down to the status row
    // (whose bar lies up to 6 pixels into the row).
    EXPECT_LE(std::abs(board.left() - (client.width() - 1 - board.right())), 1);
    const int above = board.top();
    const int below = statusTop - 1 - board.bottom();
    EXPECT_GE(below, above) << "above " << above << ", below " << below;
    EXPECT_LE(below, above + 7) << "above " << above << ", below " << below;
    // The status row's text grows with the window up to twice its 10 pixels, never further.
    const int text = Child<QWidget>("HumLab")->font().pixelSize();
    EXPECT_GE(text, 10);
    EXPECT_LE(text, 20);
    // The status row's bars stretch across the window, their right ends at its right.
    for (const char* bar : {"SpielerBar", "PCBar"}) {
        const QRect r = Child<QProgressBar>(bar)->geometry();
        EXPECT_GE(r.right(), client.width() - 2 * 28) << bar;
        EXPECT_LE(r.bottom(), client.height() - 1) << bar;
    }
}

// Rule: a press counts only in the middle band of a cell, 10 % to 90 % of its side (both ends included), scaled to
// the cell: presses at 9 % and 91 %, and on the lines between cells, pick nothing.
TEST_P(EveryShape, PressesCountInTheMiddleBandOfTheScaledCell) {
    const ShapeCase& c = GetParam();
    Start_Level(c.level);
    Give_Shape(c.shape);
    const GameState& g = State();
    const int cell = window->Cell_Pixels();
    // Whether a press at pixel p of a cell of this side lies in its middle band, in whole numbers.
    const auto inBand = [cell](int p) { return 10 * p >= cell && 10 * p <= 9 * cell; };
    const std::vector<Cell> cells{{1, 1}, {g.Cols, 1}, {(g.Cols + 1) / 2, (g.Rows + 1) / 2}, {1, g.Rows},
                                  {g.Cols, g.Rows}};
    for (const auto& [col, row] : cells) {
        const int x0 = (col - 1) * cell;
        const int y0 = (row - 1) * cell;
        const int mid = cell / 2;
        // 9 %, 10 % and 90 %, 91 % of the cell, each at the pixels either side of the exact fraction.
        std::vector<int> at;
        for (int percent : {9, 10, 90, 91}) {
            at.push_back(percent * cell / 100);
            at.push_back((percent * cell + 99) / 100);
        }
        for (int p : at) {
            SCOPED_TRACE(::testing::Message() << "cell " << col << "," << row << " of " << cell << " px, pixel " << p);
            const std::optional<Cell> expected = inBand(p) ? std::optional<Cell>(Cell{col, row}) : std::nullopt;
            EXPECT_EQ(Press(x0 + p, y0 + mid), expected) << "across";
            EXPECT_EQ(Press(x0 + mid, y0 + p), expected) << "down";
        }
        EXPECT_EQ(Press(x0 + cell * 9 / 100, y0 + cell * 9 / 100), std::nullopt) << "near the corner";
        EXPECT_EQ(Press(x0 + mid, y0 + mid), (Cell{col, row})) << "the middle";
        // The lines between this cell and its neighbours.
        if (col > 1) {
            EXPECT_EQ(Press(x0, y0 + mid), std::nullopt) << "on the line to the left";
        }
        if (row > 1) {
            EXPECT_EQ(Press(x0 + mid, y0), std::nullopt) << "on the line above";
        }
    }
    // Past the last column and row: nothing.
    EXPECT_EQ(Press(g.Cols * cell + 1, cell / 2), std::nullopt);
}

// Rule: the keyboard's ring lies on the focused cell at every size, and its black band is drawn there, grown with
// the cell; a face turned up lies over its cell, drawn for its size.
TEST_P(EveryShape, RingAndFacesFollowTheCells) {
    const ShapeCase& c = GetParam();
    Start_Level(c.level);
    Give_Shape(c.shape);
    const int cell = window->Cell_Pixels();
    Board()->setFocus();
    QTest::keyClick(Board(), Qt::Key_Right);
    QTest::keyClick(Board(), Qt::Key_Down);
    auto* ring = Child<FocusRing>("FocusRing");
    ASSERT_TRUE(ring->isVisible());
    const QRect cellRect(Board()->geometry().topLeft() + Board()->contentsRect().topLeft() + QPoint(cell, cell),
                         QSize(cell, cell));
    EXPECT_TRUE(cellRect.contains(ring->geometry())) << "the ring lies in cell 2,2";
    EXPECT_GT(ring->width(), cell * 9 / 10);
    const QImage picture = ring->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int band = std::max(2, ring->width() * 2 / 27);  // inside the outer band, 1 to 3 pixels at 27
    EXPECT_EQ(picture.pixel(band, ring->height() / 2), qRgb(0, 0, 0)) << "the ring's black band";

    window->Show_Piece(2, 2, State().Cols + 2, 1);
    const auto* slot = Child<FaceSlot>("Mould1");
    EXPECT_TRUE(cellRect.contains(slot->geometry()));
    EXPECT_GE(slot->width(), cell - std::max(1L, std::lround(cell / 28.0)));
    // The face is drawn for the cell: as many device pixels as the cell has, not a small picture.
    EXPECT_GE(slot->pixmap().width(), qRound(cell * slot->devicePixelRatioF()));
}

// Rule: a screen reader's cells lie where the cells are drawn, their size the cell's.
TEST_P(EveryShape, ScreenReaderCellsHaveTheirDrawnExtents) {
    const ShapeCase& c = GetParam();
    Start_Level(c.level);
    Give_Shape(c.shape);
    const GameState& g = State();
    const int cell = window->Cell_Pixels();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Board());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    const QPoint inner = Board()->mapToGlobal(Board()->contentsRect().topLeft());
    for (const auto& [col, row] : std::vector<Cell>{{1, 1}, {g.Cols, g.Rows}, {2, 3}}) {
        QAccessibleInterface* reading = table->tableInterface()->cellAt(row - 1, col - 1);
        ASSERT_NE(reading, nullptr);
        EXPECT_EQ(reading->rect(), QRect(inner + QPoint((col - 1) * cell, (row - 1) * cell), QSize(cell, cell)))
            << col << "," << row;
        const QPoint middle = reading->rect().center();
        EXPECT_EQ(table->childAt(middle.x(), middle.y()), reading) << col << "," << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape,
                         ::testing::Values(ShapeCase{"ActualBeginner", Shape::Actual, 1, false},
                                           ShapeCase{"MaximizedIntermediate", Shape::Maximized, 2, true},
                                           ShapeCase{"FullScreenExpert", Shape::FullScreen, 3, true},
                                           ShapeCase{"FullScreenBeginner", Shape::FullScreen, 1, true},
                                           ShapeCase{"OddSizeBeginner", Shape::Odd, 1, true},
                                           // 1000 x 517 is wider than Expert's window but not taller.
                                           ShapeCase{"OddSizeExpert", Shape::Odd, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using WindowZoom = ResizableWindow;

// Rule: Zoom In and Zoom Out grow and shrink the cells a step at a time and the window with them, within the
// screen's free area; Actual Size gives back the window of the first start, exactly.
TEST_F(WindowZoom, StepsThroughCellSizesAndBackToTheActualSize) {
    Start_Level(1);
    const QSize actual = window->size();
    int last = window->Cell_Pixels();
    ASSERT_EQ(last, 28);
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
        Settle();
        EXPECT_GT(window->Cell_Pixels(), last) << "step " << step;
        last = window->Cell_Pixels();
    }
    EXPECT_GT(window->width(), actual.width());
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    Settle();
    EXPECT_LT(window->Cell_Pixels(), last);
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(window->Cell_Pixels(), 28);
    EXPECT_EQ(window->size(), actual);

    // However often the player zooms in, the window stays on the screen's free area.
    for (int step = 0; step < 30; ++step) QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(Screen_Area().contains(window->frameGeometry())) << "window " << window->frameGeometry().width()
                                                                 << "x" << window->frameGeometry().height();
    EXPECT_GT(window->Cell_Pixels(), 28);
}

// Rule: a level whose board would not fit the screen at the player's cell size takes the largest that fits; the
// next smaller board has the player's cell size again. A board that fits at the actual size always fits.
TEST_F(WindowZoom, LevelChangeFitsTheScreenAndKeepsThePlayersZoom) {
    Start_Level(1);
    for (int step = 0; step < 8; ++step) QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    Settle();
    const int zoomed = window->Cell_Pixels();
    ASSERT_GT(zoomed, 28);
    Choose(window->Level_Item(3));
    Settle();
    EXPECT_TRUE(Screen_Area().contains(window->frameGeometry()))
        << "Expert at " << window->Cell_Pixels() << " px: " << window->frameGeometry().width() << "x"
        << window->frameGeometry().height() << " on " << Screen_Area().width() << "x" << Screen_Area().height();
    EXPECT_LE(window->Cell_Pixels(), zoomed);
    Choose(window->Level_Item(1));
    Settle();
    EXPECT_EQ(window->Cell_Pixels(), zoomed);
}

// Rule: New and the level commands keep a maximized or full-screen window so; a normal window goes back to its
// place at every new game, moved no further than keeps it on the screen's free area.
TEST_F(WindowZoom, NewKeepsAGrownWindowAndNeverPushesOneOffTheScreen) {
    Start_Level(1);
    window->showMaximized();
    Settle();
    const QRect maximized = window->geometry();
    Choose(window->Level_Item(2));
    Settle();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->geometry(), maximized);
    window->showFullScreen();
    Settle();
    Choose(Item("mnuNew"));
    Settle();
    EXPECT_TRUE(window->isFullScreen());
    window->showNormal();
    Settle();
    for (int step = 0; step < 30; ++step) QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    Settle();
    Choose(window->Level_Item(3));
    Settle();
    EXPECT_TRUE(Screen_Area().contains(window->frameGeometry()));
}

// The user's turn without a set on row 1 (its first card and one of another face), by clicks on the cells' middles;
// the computer's turn follows inside the second click.
void Play_A_Turn_Without_A_Set(Tessel& window, BoardView& board) {
    const GameState& g = window.State();
    int other = 2;
    while (g.Board[static_cast<std::size_t>(other)].Face == g.Board[1].Face) ++other;
    const int cell = board.Cell_Pixels();
    for (int col : {1, other}) {
        QTest::mouseClick(&board, Qt::LeftButton, {},
                          board.contentsRect().topLeft() + QPoint((col - 1) * cell + cell / 2, cell / 2));
    }
}

// What a game has come to: the board's cells and marks, the counts, the turn.
std::vector<int> Game_Facts(const GameState& g) {
    std::vector<int> facts{g.HumSets, g.PCSets, g.TurnNo, g.PickNo};
    for (const Piece& p : g.Board) {
        facts.push_back(p.Face);
        facts.push_back(p.Mark);
    }
    return facts;
}

// Rule: a resize during the computer's turn is answered at once, the board laid out and painted at the new size
// while the computer still plays, and it changes nothing in the game: the same game without it comes to the same.
TEST_F(ResizableWindow, ResizeDuringTheComputersTurnIsAnsweredAtOnceAndChangesNothing) {
    Start_Level(1);
    State().FlipTime = 0.05f;
    const QSize grown = window->size() + QSize(300, 300);
    bool asked = false;
    int cellAsked = 0;
    int paintsAtNewSize = 0;
    bool stillTheComputers = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, window.get(), [&] {
        if (window->Pointer() != PointerShape::NoDrop) return;
        if (!asked) {
            cellAsked = window->Cell_Pixels();
            window->resize(grown);
            asked = true;
        } else if (window->Cell_Pixels() > cellAsked && Board()->Cell_Pixels() > cellAsked) {
            ++paintsAtNewSize;
            stillTheComputers = true;
        }
    });
    watch.start(5);
    Play_A_Turn_Without_A_Set(*window, *Board());
    watch.stop();
    EXPECT_TRUE(asked) << "the computer's turn never came";
    EXPECT_TRUE(stillTheComputers) << "the board was not laid out anew while the computer played";
    EXPECT_GT(paintsAtNewSize, 0);
    EXPECT_EQ(window->size(), grown);

    // The same game in a window nobody resized.
    UserBeginsRandom sameLuck;
    Tessel twin(&sameLuck);
    twin.Set_Quitter([] { throw ProgramEnded{}; });
    twin.Set_Asker([](const std::string&, const std::string&) { return false; });
    Set_Start_Values(twin.State());
    Set_Fixed_Level(twin.State(), 1);
    Play_New_Game(twin.Game_Bundle());
    twin.State().FlipTime = 0.05f;
    Play_A_Turn_Without_A_Set(twin, *twin.findChild<BoardView*>(QStringLiteral("PieceUp")));
    EXPECT_EQ(Game_Facts(State()), Game_Facts(twin.State()));
}

// A window started as the program starts, with a settings file that holds these lines.
class RememberedWindow : public ::testing::Test {
protected:
    void Start_With(const std::string& lines) {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / "tessel.conf") << lines;
        window = std::make_unique<Tessel>(&random);
        window->Set_Quitter([] { throw ProgramEnded{}; });
        window->Load();
        Settle();
    }

    std::filesystem::path Folder() const { return std::filesystem::path(home.path().toStdString()) / "tessel"; }
    std::string File() const {
        std::ifstream in(Folder() / "tessel.conf");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void Settle() { Settle_Window(*window); }

    // Waits until the settings file holds the line, or a generous while; says what it held.
    bool File_Comes_To_Hold(const std::string& line) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            if (File().find(line + "\n") != std::string::npos) return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ADD_FAILURE() << "waited for \"" << line << "\" in the settings file, which holds:\n" << File();
        return false;
    }

    QTemporaryDir home;
    UserBeginsRandom random;
    std::unique_ptr<Tessel> window;
};

// Rule: a start opens the window at the kept cell size (as far as the screen allows) and in the kept state.
TEST_F(RememberedWindow, StartsAtTheKeptCellSize) {
    Start_With("cell-size=44\n");
    EXPECT_EQ(window->Cell_Pixels(), 44);
    EXPECT_FALSE(window->isMaximized() || window->isFullScreen());
}

TEST_F(RememberedWindow, StartsMaximized) {
    Start_With("window=maximized\n");
    EXPECT_TRUE(window->isMaximized());
    EXPECT_GT(window->Cell_Pixels(), 28);
}

// Rule: a window kept full screen opens so, and F11 gives back the normal window at the kept cell size.
TEST_F(RememberedWindow, StartsFullScreenAndLeavesItForTheKeptSize) {
    Start_With("window=full-screen\ncell-size=36\n");
    EXPECT_TRUE(window->isFullScreen());
    QTest::keyClick(window.get(), Qt::Key_F11);
    Settle();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->Cell_Pixels(), 36);
    EXPECT_TRUE(File_Comes_To_Hold("window=normal"));
}

// Rule: a zoom is kept in the settings file, beside the lines it does not touch.
TEST_F(RememberedWindow, ZoomIsKept) {
    Start_With("level=beginner\nflip-time=2\n");
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(File_Comes_To_Hold("cell-size=" + std::to_string(window->Cell_Pixels())));
    EXPECT_NE(File().find("flip-time=2\n"), std::string::npos) << File();
}

}  // namespace
