// The level table and the Custom board rules.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameState.h"
#include "core/Levels.h"

namespace {

struct CustomCase {
    int equals, couples;
    int faces, rows, cols;
};

void PrintTo(const CustomCase& c, std::ostream* os) { *os << c.equals << " equals, " << c.couples << " couples"; }

class CustomBoard : public ::testing::TestWithParam<CustomCase> {};

// Rule: odd face counts that would give a thin board are raised; the board is the squarest divisor pair.
TEST_P(CustomBoard, RaisesFacesAndPicksTheSquarestShape) {
    const CustomCase c = GetParam();
    const int faces = Raise_Couples(c.couples);
    EXPECT_EQ(faces, c.faces);
    const BoardShape shape = Custom_Board_Shape(c.equals, faces);
    EXPECT_EQ(shape.rows, c.rows);
    EXPECT_EQ(shape.cols, c.cols);
}

INSTANTIATE_TEST_SUITE_P(Examples, CustomBoard,
                         ::testing::Values(CustomCase{2, 10, 10, 4, 5}, CustomCase{2, 11, 12, 4, 6},
                                           CustomCase{2, 41, 41, 2, 41}, CustomCase{7, 49, 49, 7, 49},
                                           CustomCase{8, 50, 50, 20, 20}, CustomCase{2, 18, 18, 6, 6},
                                           CustomCase{10, 55, 55, 22, 25}),
                         [](const auto& info) {
                             return std::to_string(info.param.equals) + "x" + std::to_string(info.param.couples);
                         });

// Rule: every Custom choice gives a board of exactly e x c cells, rows <= cols, 2..49 columns wide, at least 2 rows.
TEST(CustomBoardSweep, EveryChoiceGivesAValidBoard) {
    for (int e = kMinEquals; e <= kMaxEquals; ++e) {
        for (int c = kMinCouples; c <= kMaxCouples; ++c) {
            const int faces = Raise_Couples(c);
            ASSERT_LE(faces, kMaxCouples);
            const BoardShape s = Custom_Board_Shape(e, faces);
            SCOPED_TRACE(::testing::Message() << e << " equals, " << c << " couples");
            EXPECT_EQ(s.rows * s.cols, e * faces);
            EXPECT_LE(s.rows, s.cols);
            EXPECT_GE(s.rows, 2);
            EXPECT_LE(s.cols, 49);
        }
    }
}

// Rule: only the eleven listed primes are raised; 41 is not.
TEST(RaiseCouples, OnlyTheListedCountsAreRaised) {
    const std::vector<int> raised{11, 13, 17, 19, 23, 29, 31, 37, 43, 47, 53};
    for (int c = kMinCouples; c <= kMaxCouples; ++c) {
        const bool listed = std::find(raised.begin(), raised.end(), c) != raised.end();
        EXPECT_EQ(Raise_Couples(c), listed ? c + 1 : c) << c;
    }
}

// Rule: the three fixed levels fill Rows x Cols = Equals x Couples, and RecallSize is depth x Equals.
TEST(FixedLevels, MatchTheLevelTable) {
    struct Row {
        int level, rows, cols, equals, couples, recall;
    };
    for (const Row r : {Row{1, 8, 8, 2, 32, 12}, Row{2, 15, 15, 5, 45, 75}, Row{3, 16, 25, 8, 50, 48}}) {
        GameState g;
        Set_Fixed_Level(g, r.level);
        EXPECT_EQ(g.Level, r.level);
        EXPECT_EQ(g.Rows, r.rows);
        EXPECT_EQ(g.Cols, r.cols);
        EXPECT_EQ(g.Equals, r.equals);
        EXPECT_EQ(g.Couples, r.couples);
        EXPECT_EQ(g.RecallSize, r.recall);
        EXPECT_EQ(g.Rows * g.Cols, g.Equals * g.Couples);
    }
}

// Rule: the program starts at Beginner with a flip time of 1 s and the first pick.
TEST(StartValues, AreBeginnerWithOneSecond) {
    GameState g;
    Set_Start_Values(g);
    EXPECT_EQ(g.Level, 1);
    EXPECT_EQ(g.RecallSize, 12);
    EXPECT_FLOAT_EQ(g.FlipTime, 1.0f);
    EXPECT_EQ(g.PickNo, 1);
}

}  // namespace
