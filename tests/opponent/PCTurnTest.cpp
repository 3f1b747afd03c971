// The computer's turn: choosing its cards, showing them with their pauses, taking sets and handing back.
#include <gtest/gtest.h>

#include <set>

#include "core/Board.h"
#include "core/Levels.h"
#include "core/NewGame.h"
#include "flow/GameFlow.h"
#include "opponent/PCRecall.h"
#include "opponent/PCTurn.h"
#include "opponent/RecallRules.h"
#include "testkit/TestGame.h"
#include "testkit/TurnHelpers.h"

namespace {

// A fresh game the user begins, ready for a call of PC_Turn whose random draws come from `draws`
// (the turn reseeds once before drawing).
struct ComputerTurn : TestGame {
    explicit ComputerTurn(int level = 1, float flip = 1.0f) {
        Deal_User_Begins(level, flip);
        surface.ClearCalls();
    }
    void Draws(const std::vector<int>& cells) {
        std::deque<float> d;
        for (int c : cells) d.push_back(Draw_For(c, state.CellCount));
        random.afterReseed[random.reseeds + 1] = d;
    }
    // Puts cards into the recall as the computer would have seen them.
    void Remember(const std::vector<int>& cells) {
        for (int c : cells) Remember_Piece(pc.PCRecall, state, c);
    }
    std::vector<int> ShownCells() const {
        std::vector<int> out;
        for (const auto& call : surface.calls) {
            if (call.text.rfind("Show_Piece(", 0) == 0) {
                int col, row, cell, slot;
                std::sscanf(call.text.c_str(), "Show_Piece(%d,%d,%d,%d)", &col, &row, &cell, &slot);
                out.push_back(cell);
            }
        }
        return out;
    }
};

class ComputerTurnTiming : public ::testing::TestWithParam<TimingCase> {};

// Rule: card j is shown 0.6 j s into the turn; slot j is hidden 0.6 Equals + 0.7 + j flip times in; then the labels
// change and the user's turn is told, at the same moment.
TEST_P(ComputerTurnTiming, ShowsAndCoversOnTheClock) {
    const TimingCase c = GetParam();
    ComputerTurn t(c.level, c.flip);
    const int e = t.state.Equals;
    const int flipMs = static_cast<int>(c.flip * 1000);
    t.Draws(Cells_Of_Different_Faces(t.state, e));
    Play_PC_Turn(t.game);

    int shown = 0;
    for (const auto& call : t.surface.calls) {
        if (call.text.rfind("Show_Piece(", 0) == 0) {
            EXPECT_EQ(call.atMs, 600 * ++shown) << call.text;
        }
    }
    EXPECT_EQ(shown, e);
    for (int j = 1; j <= e; ++j) {
        EXPECT_EQ(t.surface.TimeOf("Hide_Piece(" + std::to_string(j) + ")"), 600 * e + 700 + j * flipMs);
    }
    EXPECT_EQ(t.surface.Count("Hide_Piece(" + std::to_string(e + 1) + ")"), 0);
    const long long end = 600 * e + 700 + e * flipMs;
    EXPECT_EQ(t.surface.TimeOf("Set_Label_Colour(Human,Red)"), end);
    EXPECT_EQ(t.surface.TimeOf("Announce(Your turn.)"), end);
    EXPECT_EQ(t.surface.calls.back().text, "Announce(Your turn.)");
    EXPECT_EQ(t.surface.pointer, 0);
    EXPECT_EQ(t.state.TurnNo, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerTurnTiming,
                         ::testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return Timing_Name(info.param); });

// Rule: the pointer is busy from the start of the turn until just before the hand-over, and every pump meets it busy.
TEST(ComputerTurn, IsBusyThroughoutAndPumpsOnlyWhileBusy) {
    ComputerTurn t;
    t.Draws(Cells_Of_Different_Faces(t.state, 2));
    int pumps = 0;
    t.surface.onPump = [&] {
        ++pumps;
        EXPECT_EQ(t.surface.pointer, 12);
    };
    Play_PC_Turn(t.game);
    EXPECT_EQ(t.surface.calls.front().text, "Set_Pointer(12)");
    // After choosing, before each card, and before the covering.
    EXPECT_EQ(pumps, 1 + 2 + 1);
}

// Rule: a random draw never turns a taken card, card 0, or a card drawn before in the same turn.
TEST(ComputerTurn, RedrawsTakenAndRepeatedCards) {
    ComputerTurn t;
    const std::vector<int> cells = Cells_Of_Different_Faces(t.state, 3);
    Take_Piece(t.state, cells[0]);
    // 0 -> no cell, a taken cell, a good one, the same one again, then another good one.
    t.random.afterReseed[t.random.reseeds + 1] = {0.0f, Draw_For(cells[0], 64), Draw_For(cells[1], 64),
                                                  Draw_For(cells[1], 64), Draw_For(cells[2], 64)};
    Play_PC_Turn(t.game);
    const std::vector<int> shown = t.ShownCells();
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), (std::set<int>{cells[1], cells[2]}));
}

// Rule: with a think depth of 1 no run is examined: a complete set in the recall is not played.
TEST(ComputerTurn, DepthOneAlwaysDrawsAtRandom) {
    ComputerTurn t;
    t.state.RecallSize = 2;
    const std::vector<int> pair = Cells_Of_Face(t.state, 1);
    t.Remember(pair);
    const std::vector<int> other = Cells_Of_Different_Faces(t.state, 2, /*skipFaces=*/1);
    t.Draws(other);
    Play_PC_Turn(t.game);
    const std::vector<int> shown = t.ShownCells();
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), std::set<int>(other.begin(), other.end()));
    EXPECT_EQ(t.state.PCSets, 0);
}

// Rule: a known set in entries 3 and 4 is turned last entry first, and taken.
TEST(ComputerTurn, PlaysAKnownSetLastEntryFirst) {
    ComputerTurn t;
    // Faces 1 and 2 (one card each) then both cards of face 5: entries 3 and 4.
    const int a = Cells_Of_Face(t.state, 1)[0];
    const int b = Cells_Of_Face(t.state, 2)[0];
    const std::vector<int> set = Cells_Of_Face(t.state, 5);
    t.Remember({a, b, set[0], set[1]});
    const int entry3 = t.pc.PCRecall[3].Cell;
    const int entry4 = t.pc.PCRecall[4].Cell;
    const int drawsBefore = t.random.draws;
    // The set earns another turn; script that turn's draws to miss.
    t.random.afterReseed[t.random.reseeds + 1] = {Draw_For(Cells_Of_Face(t.state, 7)[0], 64),
                                                  Draw_For(Cells_Of_Face(t.state, 8)[0], 64)};
    Play_PC_Turn(t.game);
    const std::vector<int> shown = t.ShownCells();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], entry4);
    EXPECT_EQ(shown[1], entry3);
    EXPECT_EQ(t.surface.IndexOf("Show_Piece(" + std::to_string(Col_Of(t.state, entry4)) + "," +
                                std::to_string(Row_Of(t.state, entry4)) + "," + std::to_string(entry4) + ",1)"),
              t.surface.IndexOf("Sleep(600)") + 1);
    EXPECT_EQ(t.state.PCSets, 1);
    for (int c : set) EXPECT_TRUE(Is_Taken(t.state, c)) << "cell " << c;
    EXPECT_EQ(t.random.draws - drawsBefore, 2) << "only the second turn draws";
}

// Rule: a complete set filling the last entries of a full table is not seen at the start of the turn.
TEST(ComputerTurn, SetInTheLastEntriesOfAFullTableIsNotPlayed) {
    ComputerTurn t;
    t.state.RecallSize = 4;
    const int a = Cells_Of_Face(t.state, 1)[0];
    const int b = Cells_Of_Face(t.state, 2)[0];
    const std::vector<int> set = Cells_Of_Face(t.state, 9);
    t.Remember({a, b, set[0], set[1]});
    ASSERT_EQ(t.pc.PCRecall[4].Face, 9);
    const std::vector<int> drawn{Cells_Of_Face(t.state, 3)[0], Cells_Of_Face(t.state, 4)[0]};
    t.Draws(drawn);
    Play_PC_Turn(t.game);
    const std::vector<int> shown = t.ShownCells();
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), std::set<int>(drawn.begin(), drawn.end()));
}

// Rule: a random draw that shows a set is taken and counted before the covering, and the computer plays again, nested.
TEST(ComputerTurn, LuckyDrawIsTakenAndEarnsANestedTurn) {
    ComputerTurn t;
    const std::vector<int> set = Cells_Of_Face(t.state, 6);
    t.Draws(set);
    const std::vector<int> miss{Cells_Of_Face(t.state, 7)[0], Cells_Of_Face(t.state, 8)[0]};
    t.random.afterReseed[t.random.reseeds + 2] = {Draw_For(miss[0], 64), Draw_For(miss[1], 64)};
    Play_PC_Turn(t.game);

    EXPECT_EQ(t.state.PCSets, 1);
    for (int c : set) EXPECT_TRUE(Is_Taken(t.state, c)) << "cell " << c;
    EXPECT_LT(t.surface.IndexOf("Set_Counter(Computer,1)"), t.surface.IndexOf("Hide_Piece(1)"));
    EXPECT_EQ(t.surface.Count("Set_Pointer(12)"), 2) << "a second, nested turn";
    // The nested turn hands back first; the outer one sets the labels again on its way out.
    EXPECT_EQ(t.surface.Count("Set_Label_Colour(Human,Red)"), 2);
    EXPECT_EQ(t.state.TurnNo, 3);
    EXPECT_EQ(Recall_Rule_Broken(t.pc.PCRecall, t.state), "");
}

// Rule: the computer takes exactly the cards it turned, even when remembering them evicted one of them.
TEST(ComputerTurn, TakesTheShownSetWhenItsOwnRememberingBrokeIt) {
    // Three equals, twelve faces on 6 x 6, a recall of two turns (6 entries), full:
    // the set of face 2 in entries 1..3 with stamps 3, 1, 2, then faces 7, 8, 9.
    // Shown last entry first (c, b, a): remembering c evicts b (oldest), b comes
    // back with the new stamp, and remembering a then evicts c, the oldest left.
    // A fresh look into the recall after the showing would find no complete set.
    TestGame t;
    GameState& g = t.state;
    g.Level = kCustomLevel;
    g.Equals = 3;
    g.Couples = 12;
    g.Rows = 6;
    g.Cols = 6;
    g.RecallSize = 6;
    t.Deal_User_Begins();
    const std::vector<int> set = Cells_Of_Face(g, 2);
    const int a = set[0], b = set[1], c = set[2];
    const int x = Cells_Of_Face(g, 7)[0], y = Cells_Of_Face(g, 8)[0], z = Cells_Of_Face(g, 9)[0];
    auto entry = [&](int cell, int stamp) { return Recall_Entry(g.Board[cell], stamp); };
    t.pc.PCRecall[1] = entry(a, 3);
    t.pc.PCRecall[2] = entry(b, 1);
    t.pc.PCRecall[3] = entry(c, 2);
    t.pc.PCRecall[4] = entry(x, 3);
    t.pc.PCRecall[5] = entry(y, 3);
    t.pc.PCRecall[6] = entry(z, 3);
    g.TurnNo = 4;
    ASSERT_EQ(Recall_Rule_Broken(t.pc.PCRecall, g), "");

    // The set earns another turn; its draws miss.
    std::deque<float> miss;
    for (int cell : Cells_Of_Different_Faces(g, 3, /*skipFaces=*/9)) miss.push_back(Draw_For(cell, g.CellCount));
    t.random.afterReseed[t.random.reseeds + 1] = miss;
    // At the first pump after the third card is shown, the set's cards are being taken.
    int faceALookWouldTake = -1;
    t.surface.onPump = [&] {
        if (faceALookWouldTake == -1 && t.surface.Count("Show_Piece(" + std::to_string(Col_Of(g, a)) + "," +
                                                        std::to_string(Row_Of(g, a)) + "," + std::to_string(a) +
                                                        ",3)") == 1) {
            const int q = Find_Known_Set(t.pc.PCRecall, g);
            faceALookWouldTake = q == kNoKnownSet ? 0 : t.pc.PCRecall[q].Face;
        }
    };
    t.surface.ClearCalls();
    Play_PC_Turn(t.game);

    EXPECT_EQ(faceALookWouldTake, 0) << "the position must break the shown set";
    for (int cell : set) EXPECT_TRUE(Is_Taken(g, cell)) << "cell " << cell;
    int taken = 0;
    for (int i = 1; i <= g.CellCount; ++i) taken += Is_Taken(g, i) ? 1 : 0;
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(g.PCSets, 1);
    EXPECT_EQ(Recall_Rule_Broken(t.pc.PCRecall, g), "");
}

}  // namespace
