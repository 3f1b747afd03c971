// Presses on the board picture: which count as a pick of which cell, and when none does.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "testkit/FakeSurface.h"
#include "ui/BoardView.h"
#include "ui/FieldLayout.h"

namespace {

using Cell = std::pair<int, int>;  // col, row

// A board picture sized as the window sizes it, painted once so that the hit test knows its cells.
class HitTest : public ::testing::Test {
protected:
    void Lay_Out(int rows, int cols) {
        g.Rows = static_cast<std::int16_t>(rows);
        g.Cols = static_cast<std::int16_t>(cols);
        g.Equals = 2;
        g.PickNo = 1;
        board.BoardDrawn = -1;
        g.Board.assign(static_cast<std::size_t>(rows * cols + 1), Piece{});
        board.resize(Field_Layout(rows, cols).board.size());
        board.grab();
    }

    // A press at pixel (x, y) of the inner area; the pick it made, if any.
    std::optional<Cell> Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        picks.clear();
        QTest::mousePress(&board, button, {}, board.contentsRect().topLeft() + QPoint(x, y));
        QTest::mouseRelease(&board, button, {}, board.contentsRect().topLeft() + QPoint(x, y));
        EXPECT_LE(picks.size(), 1u);
        return picks.empty() ? std::nullopt : std::optional<Cell>(picks.front());
    }

    GameState g;
    FakeSurface surface;
    BoardView board{g, surface, nullptr};
    std::vector<Cell> picks;

    void SetUp() override {
        board.Set_Pick_Handler([this](int col, int row) { picks.emplace_back(col, row); });
    }
};

struct PressCase {
    const char* name;
    int x, y;  // pixels of the inner area; a cell is 28 pixels = 420 twips
    std::optional<Cell> pick;
};

// A press counts only in the middle band of a cell, 10 % to 90 % of its width and height, and on the board.
TEST_F(HitTest, OnlyTheMiddleBandOfACellPicksIt) {
    Lay_Out(8, 8);
    const std::vector<PressCase> cases{
        {"centre", 14, 14, Cell{1, 1}},
        {"band starts (45 twips = 0.107)", 3, 3, Cell{1, 1}},
        {"band ends (375 twips = 0.893)", 25, 25, Cell{1, 1}},
        {"left tenth (30 twips = 0.071)", 2, 14, std::nullopt},
        {"right tenth (390 twips = 0.929)", 26, 14, std::nullopt},
        {"top tenth", 14, 2, std::nullopt},
        {"bottom tenth", 14, 26, std::nullopt},
        {"cell 4, row 6", 3 * 28 + 14, 5 * 28 + 14, Cell{4, 6}},
        {"last cell", 7 * 28 + 14, 7 * 28 + 14, Cell{8, 8}},
        {"below the last row", 14, 8 * 28 + 14, std::nullopt},
        {"right of the last column", 8 * 28 + 14, 14, std::nullopt},
        {"on the border", -1, 14, std::nullopt},
    };
    // The button does not matter: right and middle pick as the left one does.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (const PressCase& c : cases) {
            EXPECT_EQ(Press(c.x, c.y, button), c.pick) << c.name << ", button " << button;
        }
    }
}

// Every paint writes the cell size the hit test divides by: 420 twips on any board, whatever is drawn.
TEST_F(HitTest, PaintWritesTheCellSize) {
    for (int drawn : {0, -1}) {
        Lay_Out(7, 49);
        board.BoardDrawn = static_cast<std::int16_t>(drawn);
        board.CellWidth = board.CellHeight = 0;
        board.grab();
        EXPECT_EQ(board.CellWidth, 420);
        EXPECT_EQ(board.CellHeight, 420);
    }
}

struct BoardCase {
    int rows, cols;
};

// The band of the last cell of the widest and tallest boards lies where the cell is drawn: no drift across the board.
TEST_F(HitTest, BandHoldsOnTheLastCellOfEveryBoard) {
    const BoardCase boards[]{{8, 8}, {16, 25}, {22, 25}, {7, 49}, {2, 41}};
    for (const BoardCase& b : boards) {
        Lay_Out(b.rows, b.cols);
        const int x0 = (b.cols - 1) * 28;
        const int y0 = (b.rows - 1) * 28;
        const Cell last{b.cols, b.rows};
        EXPECT_EQ(Press(x0 + 3, y0 + 3), last) << b.rows << "x" << b.cols;
        EXPECT_EQ(Press(x0 + 25, y0 + 25), last) << b.rows << "x" << b.cols;
        EXPECT_EQ(Press(x0 + 2, y0 + 14), std::nullopt) << b.rows << "x" << b.cols;
        EXPECT_EQ(Press(x0 + 26, y0 + 14), std::nullopt) << b.rows << "x" << b.cols;
    }
}

struct GateCase {
    const char* name;
    int pointer;
    int pickNo;
    bool picks;
};

// A press passes the same gate as a menu command: nothing while the pointer is busy or the user's turn closes.
TEST_F(HitTest, PressesDoNothingWhileBusy) {
    Lay_Out(8, 8);
    for (const GateCase& c : {GateCase{"idle, first pick", 0, 1, true}, GateCase{"idle, second pick", 0, 2, true},
                              GateCase{"laying out", 11, 1, false}, GateCase{"computer plays", 12, 1, false},
                              GateCase{"turn closes", 0, 3, false}}) {
        surface.pointer = c.pointer;
        g.PickNo = static_cast<std::uint8_t>(c.pickNo);
        EXPECT_EQ(Press(14, 14).has_value(), c.picks) << c.name;
    }
}

}  // namespace
