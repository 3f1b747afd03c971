// Dealing the board and the cell draws behind the shuffle.
#include <gtest/gtest.h>

#include <map>

#include "core/Board.h"
#include "core/FaceImages.h"
#include "core/Levels.h"
#include "core/RandomSource.h"
#include "testkit/TestGame.h"

namespace {

void Check_Deal(const GameState& g) {
    ASSERT_EQ(g.Board.size(), static_cast<std::size_t>(g.CellCount) + 1);
    EXPECT_EQ(g.Board[0], Piece{});
    std::map<int, int> counts;
    for (int i = 1; i <= g.CellCount; ++i) {
        EXPECT_NE(g.Board[i].Face, 0) << "cell " << i;
        EXPECT_EQ(g.Board[i].Cell, i);
        EXPECT_TRUE(Is_On_Board(g, i)) << "cell " << i;
        ++counts[g.Board[i].Face];
    }
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(g.Couples));
    for (int j = 1; j <= g.Couples; ++j) EXPECT_EQ(counts[Face_Id(j)], g.Equals) << "face " << j;
}

// Rule: every board, smallest to largest, holds each face of images 1..Couples exactly Equals times.
TEST(Deal, EveryFaceOccursEqualsTimesOnEveryBoard) {
    struct Size {
        int equals, couples;
    };
    std::vector<Size> sizes{{2, 10}, {10, 55}, {2, 41}, {7, 49}};
    for (int level = 1; level <= 3; ++level) {
        sizes.push_back({kFixedLevels[level - 1].equals, kFixedLevels[level - 1].couples});
    }
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        for (const Size s : sizes) {
            TestGame t(seed);
            const BoardShape shape = Custom_Board_Shape(s.equals, s.couples);
            t.state.Equals = static_cast<std::uint8_t>(s.equals);
            t.state.Couples = static_cast<std::uint8_t>(s.couples);
            t.state.Rows = shape.rows;
            t.state.Cols = shape.cols;
            Init_Piece_Pos(t.state, t.surface, t.random);
            t.pc.New_Deal(t.state);  // the recall is the computer's, made anew beside the deal
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << s.equals << "x" << s.couples);
            EXPECT_EQ(t.state.CellCount, s.equals * s.couples);
            EXPECT_EQ(t.state.TotalSets, s.couples);
            EXPECT_EQ(t.state.Picks.size(), static_cast<std::size_t>(s.equals) + 1);
            EXPECT_EQ(t.pc.PCRecall.size(), static_cast<std::size_t>(t.state.CellCount) + 1);
            Check_Deal(t.state);
        }
    }
}

// Rule: the shuffle swaps each cell with a drawn partner, drawing again on 0 and on the cell itself.
TEST(Deal, ShuffleRedrawsZeroAndTheCellItself) {
    TestGame t;
    t.state.Equals = 2;
    t.state.Couples = 10;
    t.state.Rows = 4;
    t.state.Cols = 5;
    // Cell 1 draws 0.01 -> 0 and 0.05 -> 1 (itself), both drawn again, then 0.1 -> 2.
    // Every later cell draws 0.05 -> 1 and swaps with cell 1.
    t.random.script = {0.01f, 0.05f, 0.1f};
    for (int i = 2; i <= 20; ++i) t.random.script.push_back(0.05f);
    std::vector<int> expected(21);
    for (int j = 1; j <= 20; ++j) expected[j] = (j - 1) % 10 + 1;
    std::swap(expected[1], expected[2]);
    for (int i = 2; i <= 20; ++i) std::swap(expected[i], expected[1]);

    Init_Piece_Pos(t.state, t.surface, t.random);

    for (int j = 1; j <= 20; ++j) EXPECT_EQ(t.state.Board[j].Face, Face_Id(expected[j])) << "cell " << j;
    EXPECT_EQ(t.random.draws, 22);
    EXPECT_EQ(t.random.reseeds, 1);
}

// Rule: a draw is CellCount x u in single precision, rounded half to even.
TEST(CellDraw, RoundsTheProductHalfToEven) {
    struct Case {
        float u;
        int cells, expected;
    };
    for (const Case c : {Case{0.0f, 64, 0}, Case{0.5f / 64, 64, 0}, Case{1.5f / 64, 64, 2}, Case{2.5f / 64, 64, 2},
                         Case{0.999f, 64, 64}, Case{0.5f, 1, 0}, Case{0.75f, 20, 15}}) {
        ScriptedRandom r;
        r.script = {c.u};
        EXPECT_EQ(Draw_Cell(r, c.cells), c.expected) << c.u << " x " << c.cells;
    }
}

// Rule: taking a card marks only that cell; resetting the board puts every card back and hides the slots.
TEST(BoardMoves, TakeAndResetBoard) {
    TestGame t;
    Init_Piece_Pos(t.state, t.surface, t.random);
    const GameState before = t.state;
    Take_Piece(t.state, 5);
    EXPECT_TRUE(Is_Taken(t.state, 5));
    EXPECT_FALSE(Is_On_Board(t.state, 5));
    EXPECT_EQ(t.state.Board[5].Face, before.Board[5].Face);
    t.surface.ClearCalls();
    Reset_Board(t.state, t.surface);
    EXPECT_EQ(t.state.Board, before.Board);
    EXPECT_EQ(t.surface.Texts(), std::vector<std::string>{"Hide_All_Slots()"});
}

}  // namespace
