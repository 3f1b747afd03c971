// The end of a game, from either player's turn: the result offered to Best Wins and the question to play again.
#include <gtest/gtest.h>

#include "core/Board.h"
#include "core/HumanTurn.h"
#include "core/Levels.h"
#include "core/NewGame.h"
#include "flow/GameFlow.h"
#include "opponent/PCTurn.h"
#include "testkit/TestGame.h"
#include "testkit/TurnHelpers.h"

namespace {

const char* kQuestion = "Ask_Yes_No(  Do you want to play again?!!|End of Game)";

// A Beginner game one set from its end: only face 1 is left, and the user has `userSets` of the other 31.
struct LastSet : TestGame {
    explicit LastSet(int userSets) {
        Deal_User_Begins();
        last = Leave_The_Last_Set(state, userSets);
        surface.ClearCalls();
    }
    void UserTakesIt() {
        for (int cell : last) Play_Human_Pick(game, Col_Of(state, cell), Row_Of(state, cell));
    }
    void ComputerTakesIt() {
        random.afterReseed[random.reseeds + 1] = {Draw_For(last[0], 64), Draw_For(last[1], 64)};
        Play_PC_Turn(game);
    }
    std::vector<int> last;
};

// Rule: the user's share is truncated to a whole percentage and offered before the question, asked with the default pointer.
TEST(EndOfGame, OffersTheTruncatedShareThenAsks) {
    struct Case {
        int userSetsAtEnd;
        bool userTakesLast;
        int pct;
    };
    for (const Case c : {Case{17, true, 53}, Case{31, true, 96}, Case{32, true, 100}, Case{17, false, 53},
                         Case{0, false, 0}}) {
        const int before = c.userTakesLast ? c.userSetsAtEnd - 1 : c.userSetsAtEnd;
        LastSet t(before);
        t.surface.answers = {false};
        EXPECT_THROW(c.userTakesLast ? t.UserTakesIt() : t.ComputerTakesIt(), ProgramEnded);
        SCOPED_TRACE(::testing::Message() << c.userSetsAtEnd << " of 32, " << (c.userTakesLast ? "user" : "computer"));
        EXPECT_EQ(t.bestWins.offered, std::vector<int>{c.pct});
        const int offer = t.surface.IndexOf("Update_Best_Wins(" + std::to_string(c.pct) + ")");
        EXPECT_GE(offer, 0);
        EXPECT_EQ(t.surface.IndexOf(kQuestion), offer + 1);
        EXPECT_EQ(t.surface.pointerWhenAsked, 0);
        // No ends the program: nothing runs after it.
        EXPECT_EQ(t.surface.calls.back().text, "Quit_Game()");
    }
}

// Rule: after the computer takes the last set, its cards are covered before the question and the labels keep showing its turn.
TEST(EndOfGame, FromTheComputersTurnCoversFirstAndKeepsItsLabel) {
    LastSet t(10);
    t.surface.answers = {false};
    t.surface.pcLabel = LabelColour::Red;
    EXPECT_THROW(t.ComputerTakesIt(), ProgramEnded);
    const int question = t.surface.IndexOf(kQuestion);
    EXPECT_LT(t.surface.IndexOf("Hide_Piece(2)"), question);
    EXPECT_LT(t.surface.IndexOf("Set_Pointer(0)"), question);
    EXPECT_EQ(t.surface.Count("Set_Label_Colour(Human,Red)"), 0);
}

// Rule: Yes deals a new game at the same level, which the computer may begin at once.
TEST(EndOfGame, YesDealsANewGameTheComputerMayBegin) {
    for (const bool computerBegins : {false, true}) {
        LastSet t(20);
        t.surface.answers = {true};
        // The new game reseeds for its deal, then for its lot.
        t.random.afterReseed[t.random.reseeds + 2] = {computerBegins ? 0.9f : 0.1f};
        t.UserTakesIt();
        const int question = t.surface.IndexOf(kQuestion);
        ASSERT_GE(question, 0);
        EXPECT_GE(t.surface.IndexOf("Place_Field(8,8)", question), 0) << "a new game is laid out";
        EXPECT_EQ(t.surface.IndexOf("Set_Pointer(12)", question) >= 0, computerBegins);
        EXPECT_EQ(t.state.PickNo, 1);
        EXPECT_EQ(t.state.HumSets + t.state.PCSets < t.state.TotalSets, true);
        int taken = 0;
        for (int i = 1; i <= t.state.CellCount; ++i) taken += Is_Taken(t.state, i) ? 1 : 0;
        EXPECT_EQ(taken, 2 * (t.state.HumSets + t.state.PCSets));
        EXPECT_EQ(t.state.Level, 1);
    }
}

}  // namespace
