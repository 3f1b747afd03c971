// The user's turn: which presses count, the judging of a turn, its timing and the hand-over.
#include <gtest/gtest.h>

#include "core/Board.h"
#include "core/HumanTurn.h"
#include "core/Levels.h"
#include "core/NewGame.h"
#include "flow/GameFlow.h"
#include "opponent/PCRecall.h"
#include "opponent/RecallRules.h"
#include "testkit/TestGame.h"
#include "testkit/TurnHelpers.h"

namespace {

// A fresh game at the given level that the user begins, with the computer's first
// draws (at the next reseed) scripted to cells of different faces, so it takes no set.
struct UserTurn : TestGame {
    explicit UserTurn(int level = 1, float flip = 1.0f) {
        Deal_User_Begins(level, flip);
        std::deque<float> draws;
        for (int cell : Cells_Of_Different_Faces(state, state.Equals, /*skipFaces=*/state.Equals)) {
            draws.push_back(Draw_For(cell, state.CellCount));
        }
        random.afterReseed[3] = draws;
        surface.ClearCalls();
    }
    void Pick(int cell) { Play_Human_Pick(game, Col_Of(state, cell), Row_Of(state, cell)); }
};

class UserTurnTiming : public ::testing::TestWithParam<TimingCase> {};

// Rule: after a failed turn, slot i is hidden 0.7 s + i flip times after the last pick,
// Equals + 1 times, and then the turn passes to the computer.
TEST_P(UserTurnTiming, CoversEachCardAfterTheFlipTimeThenHandsOver) {
    const TimingCase c = GetParam();
    UserTurn t(c.level, c.flip);
    const int e = t.state.Equals;
    const int flipMs = static_cast<int>(c.flip * 1000);
    for (int cell : Cells_Of_Different_Faces(t.state, e)) t.Pick(cell);

    for (int slot = 1; slot <= e + 1; ++slot) {
        EXPECT_EQ(t.surface.TimeOf("Hide_Piece(" + std::to_string(slot) + ")"), 700 + slot * flipMs) << slot;
    }
    const long long handOver = 700 + (e + 1) * flipMs;
    EXPECT_EQ(t.surface.TimeOf("Set_Label_Colour(Computer,Red)"), handOver);
    EXPECT_EQ(t.surface.TimeOf("Set_Pointer(12)"), handOver);
    EXPECT_LT(t.surface.IndexOf("Set_Label_Colour(Computer,Red)"), t.surface.IndexOf("Set_Label_Colour(Human,Black)"));
    EXPECT_LT(t.surface.IndexOf("Set_Label_Colour(Human,Black)"), t.surface.IndexOf("Set_Pointer(12)"));
    // One pump before the first wait, so the last face is on screen during it.
    const int pump = t.surface.IndexOf("Pump_Events()");
    EXPECT_EQ(t.surface.calls[pump + 1].text, "Sleep(700)");
    EXPECT_EQ(t.state.PickNo, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, UserTurnTiming,
                         ::testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return Timing_Name(info.param); });

// Rule: presses on a taken card, on a card face up in this turn, and while the turn closes change nothing.
TEST(UserTurnRefuses, TakenFaceUpAndClosingPresses) {
    struct Case {
        const char* name;
        std::function<int(UserTurn&)> setUp;  // prepares the state, returns the cell to press
    };
    const std::vector<Case> cases{
        {"taken card",
         [](UserTurn& t) {
             Take_Piece(t.state, 5);
             return 5;
         }},
        {"card face up in this turn",
         [](UserTurn& t) {
             t.Pick(7);
             return 7;
         }},
        {"turn being closed",
         [](UserTurn& t) {
             t.state.PickNo = t.state.Equals + 1;
             return 9;
         }},
    };
    for (const Case& c : cases) {
        UserTurn t;
        const int cell = c.setUp(t);
        const GameState before = t.state;
        const RecallTable recallBefore = t.pc.PCRecall;
        t.surface.ClearCalls();
        t.Pick(cell);
        EXPECT_TRUE(t.surface.calls.empty()) << c.name;
        EXPECT_EQ(t.state.Picks, before.Picks) << c.name;
        EXPECT_EQ(t.pc.PCRecall, recallBefore) << c.name;
        EXPECT_EQ(t.state.PickNo, before.PickNo) << c.name;
    }
}

// Rule: a set is taken and counted for the user, who keeps the turn; TurnNo rises all the same.
TEST(UserTurnSet, TakesTheSetCountsItAndKeepsTheTurn) {
    UserTurn t(2);  // five equals: the set needs all five
    const std::vector<int> cells = Cells_Of_Face(t.state, t.state.Board[1].Face);
    ASSERT_EQ(cells.size(), 5u);
    for (int cell : cells) t.Pick(cell);

    for (int cell : cells) EXPECT_TRUE(Is_Taken(t.state, cell)) << "cell " << cell;
    EXPECT_EQ(t.state.HumSets, 1);
    EXPECT_EQ(t.surface.humCounter, 1);
    EXPECT_EQ(t.surface.humBar, 1);
    EXPECT_EQ(t.state.TurnNo, 2);
    EXPECT_EQ(t.state.PickNo, 1);
    EXPECT_EQ(t.surface.Count("Set_Pointer(12)"), 0) << "the computer must not play after a set";
    EXPECT_EQ(t.surface.Count("Hide_Piece(6)"), 1) << "covering hides Equals + 1 slots";
    EXPECT_EQ(Recall_Rule_Broken(t.pc.PCRecall, t.state), "");
    // The counter shows the new count before the cards are covered.
    EXPECT_LT(t.surface.IndexOf("Set_Counter(Human,1)"), t.surface.IndexOf("Hide_Piece(1)"));
}

// Rule: a card found by the turn's recall scan keeps its stamp; one held in the last entry is remembered again.
TEST(UserTurnRecall, ScanStopsBeforeTheLastEntry) {
    UserTurn t;
    GameState& g = t.state;
    g.RecallSize = 2;  // two entries: the scan looks at entry 1 only
    const std::vector<int> two = Cells_Of_Different_Faces(g, 2);
    // Entry order is face order; put the smaller face first.
    const int lo = g.Board[two[0]].Face < g.Board[two[1]].Face ? two[0] : two[1];
    const int hi = lo == two[0] ? two[1] : two[0];
    // The second card is the oldest, in the last entry of a full table.
    t.pc.PCRecall[1] = Recall_Entry(g.Board[lo], 2);
    t.pc.PCRecall[2] = Recall_Entry(g.Board[hi], 1);
    g.TurnNo = 4;
    // The table as the judged turn leaves it, before the computer plays.
    std::vector<Piece> atJudging;
    t.surface.onPump = [&] {
        if (atJudging.empty()) atJudging = t.pc.PCRecall;
    };

    t.Pick(lo);
    EXPECT_EQ(t.pc.PCRecall[1], Recall_Entry(g.Board[lo], 2)) << "found: keeps its stamp";
    t.Pick(hi);
    ASSERT_FALSE(atJudging.empty());
    EXPECT_EQ(atJudging[1], Recall_Entry(g.Board[lo], 2));
    EXPECT_EQ(atJudging[2], Recall_Entry(g.Board[hi], 4)) << "remembered again";
}

// Rule: New in the middle of a turn hides the face-up card, and the next press is the first pick of the new game.
TEST(UserTurnNewGame, NewGameAfterFirstPickStartsAfresh) {
    UserTurn t;
    t.Pick(3);
    EXPECT_TRUE(t.surface.faceSlots[1].visible);
    // The computer's scripted draws are not needed: the new game's deal reseeds instead, from the generator.
    t.random.afterReseed.erase(3);
    t.random.afterReseed[4] = {0.0f};  // the new game's lot: the user begins
    Play_New_Game(t.game);
    EXPECT_FALSE(t.surface.faceSlots[1].visible);
    t.surface.ClearCalls();
    t.Pick(3);
    EXPECT_EQ(t.surface.IndexOf("Show_Piece(" + std::to_string(Col_Of(t.state, 3)) + "," +
                                std::to_string(Row_Of(t.state, 3)) + ",3,1)"),
              0);
    EXPECT_EQ(t.state.PickNo, 2);
}

}  // namespace
