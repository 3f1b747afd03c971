// Match Me: the staircase that moves the computer's memory after each finished game, and the game's flow around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Board.h"
#include "core/MatchMe.h"
#include "flow/CustomFieldDialogs.h"
#include "flow/GameCommands.h"
#include "flow/GameFlow.h"
#include "flow/LevelCommands.h"
#include "testkit/TestGame.h"
#include "testkit/TurnHelpers.h"

namespace {

using T = MatchMeTrend;

MatchMeStanding Standing(int cards, int step, MatchMeTrend trend, int games = 0, int best = 0) {
    return MatchMeStanding{cards, step, trend, games, best};
}

struct RuleCase {
    const char* name;
    MatchMeStanding before;
    int humSets, pcSets, totalSets;
    MatchMeStanding after;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class MatchMeRule : public ::testing::TestWithParam<RuleCase> {};

// Rule: more than half the sets raises the memory by the step, fewer lowers it, a tie only counts the game; a
// reversal of direction shrinks the step (halves rounded up, never below 1); the memory stays within 2..64; a game
// whose sets are not all taken changes nothing.
TEST_P(MatchMeRule, MovesTheMemory) {
    const RuleCase& c = GetParam();
    const MatchMeStanding after = Match_Me_After_Game(c.before, c.humSets, c.pcSets, c.totalSets);
    EXPECT_EQ(after.cards, c.after.cards);
    EXPECT_EQ(after.step, c.after.step);
    EXPECT_EQ(after.trend, c.after.trend);
    EXPECT_EQ(after.games, c.after.games);
    EXPECT_EQ(after.bestBeaten, c.after.bestBeaten);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatchMeRule,
    ::testing::Values(
        RuleCase{"FirstWinRaises", MatchMeStanding{}, 17, 15, 32, Standing(18, 6, T::Up, 1, 12)},
        RuleCase{"FirstLossLowers", MatchMeStanding{}, 10, 22, 32, Standing(6, 6, T::Down, 1, 0)},
        RuleCase{"TieOnlyCounts", MatchMeStanding{}, 16, 16, 32, Standing(12, 6, T::None, 1, 0)},
        RuleCase{"TieKeepsTheDirection", Standing(20, 3, T::Up, 4, 14), 16, 16, 32, Standing(20, 3, T::Up, 5, 14)},
        RuleCase{"SameDirectionKeepsTheStep", Standing(18, 6, T::Up, 1, 12), 20, 12, 32,
                 Standing(24, 6, T::Up, 2, 18)},
        RuleCase{"ReversalDownHalvesTheStep", Standing(24, 6, T::Up, 2, 18), 8, 24, 32,
                 Standing(21, 3, T::Down, 3, 18)},
        RuleCase{"ReversalUpRoundsHalfUp", Standing(21, 3, T::Down, 3, 18), 30, 2, 32,
                 Standing(23, 2, T::Up, 4, 21)},
        RuleCase{"StepOfTwoShrinksToOne", Standing(23, 2, T::Up, 4, 21), 0, 32, 32, Standing(22, 1, T::Down, 5, 21)},
        RuleCase{"StepNeverBelowOne", Standing(22, 1, T::Down, 5, 21), 32, 0, 32, Standing(23, 1, T::Up, 6, 22)},
        RuleCase{"BestBeatenIsTheLargest", Standing(10, 1, T::Down, 9, 30), 17, 15, 32,
                 Standing(11, 1, T::Up, 10, 30)},
        RuleCase{"UpperBoundHolds", Standing(62, 6, T::Up, 8, 56), 25, 7, 32, Standing(64, 6, T::Up, 9, 62)},
        RuleCase{"AtTheUpperBoundStays", Standing(64, 6, T::Up, 9, 62), 25, 7, 32, Standing(64, 6, T::Up, 10, 64)},
        RuleCase{"LowerBoundHolds", Standing(5, 6, T::Down, 2, 0), 3, 29, 32, Standing(2, 6, T::Down, 3, 0)},
        RuleCase{"AtTheLowerBoundStays", Standing(2, 6, T::Down, 3, 0), 3, 29, 32, Standing(2, 6, T::Down, 4, 0)},
        RuleCase{"UnfinishedGameChangesNothing", Standing(20, 3, T::Up, 4, 14), 5, 3, 32,
                 Standing(20, 3, T::Up, 4, 14)},
        RuleCase{"NoSetsNoGame", Standing(20, 3, T::Up, 4, 14), 0, 0, 0, Standing(20, 3, T::Up, 4, 14)}),
    [](const auto& info) { return std::string(info.param.name); });

// Rule: wins and losses in turn shrink the step down to one card, after which the memory moves by one each game.
TEST(MatchMeRuleRun, AlternatingResultsSettleOnSingleCards) {
    MatchMeStanding s;
    std::vector<int> cards;
    for (int game = 0; game < 8; ++game) {
        s = game % 2 == 0 ? Match_Me_After_Game(s, 20, 12, 32) : Match_Me_After_Game(s, 12, 20, 32);
        cards.push_back(s.cards);
    }
    EXPECT_EQ(cards, (std::vector<int>{18, 15, 17, 16, 17, 16, 17, 16}));
    EXPECT_EQ(s.step, 1);
}

// The Custom dialogs, cancelled when shown; most of these tests never show them.
struct NoDialogs final : CustomFieldDialogs {
    bool customExpected = false;
    void Show_Custom_Board() override {
        if (!customExpected) ADD_FAILURE() << "no Custom dialog is shown";
    }
    DialogTag Custom_Board_Tag() override { return DialogTag::Cancel; }
    std::string Custom_Board_Number(int) override { return {}; }
    void Set_Think_Depth_Max(int) override {}
    void Set_Think_Depth_Min(int) override {}
    void Set_Think_Depth_Value(int) override {}
    void Show_Think_Depth() override {}
    DialogTag Think_Depth_Tag() override { return DialogTag::Cancel; }
    std::string Think_Depth_Number() override { return {}; }
};

// A Match Me game one set from its end, chosen from the menu: only face 1 is left, the user has userSets of the 31.
struct MatchMeGame : TestGame {
    explicit MatchMeGame(int userSets, MatchMeStanding standing = {}) {
        state.MatchMe = standing;
        random.afterReseed[random.reseeds + 2] = {0.0f};  // the user begins
        mnuPlyLevel_Click(game, dialogs, kMatchMeLevel);
        last = Leave_The_Last_Set(state, userSets);
        surface.ClearCalls();
        settings.kept.clear();
    }
    void UserTakesTheLast() {
        for (int cell : last) Play_Human_Pick(game, Col_Of(state, cell), Row_Of(state, cell));
    }
    NoDialogs dialogs;
    std::vector<int> last;
};

// Rule: choosing Match Me deals the Beginner board against the standing's memory, shows it and keeps the level.
TEST(MatchMeLevel, DealsBeginnersBoardWithTheStandingsMemory) {
    TestGame t;
    NoDialogs dialogs;
    t.state.MatchMe = Standing(23, 2, T::Up, 7, 20);
    t.random.afterReseed[t.random.reseeds + 2] = {0.0f};  // the user begins
    mnuPlyLevel_Click(t.game, dialogs, kMatchMeLevel);
    EXPECT_EQ(t.state.Level, kMatchMeLevel);
    EXPECT_EQ(t.state.Rows, 8);
    EXPECT_EQ(t.state.Cols, 8);
    EXPECT_EQ(t.state.Equals, 2);
    EXPECT_EQ(t.state.CellCount, 64);
    EXPECT_EQ(t.state.RecallSize, 23);
    EXPECT_EQ(t.surface.matchMeCards, 23);
    EXPECT_EQ(t.settings.kept, std::vector<std::string>{"Level_Chosen(5,2,32,23)"});
    EXPECT_LT(t.surface.IndexOf("Show_Match_Me_Memory(23)"), t.surface.IndexOf("Level_Chosen(5,2,32,23)"));

    // Another level takes the memory out of the window.
    mnuPlyLevel_Click(t.game, dialogs, 2);
    EXPECT_EQ(t.surface.matchMeCards, 0);
    EXPECT_EQ(t.state.MatchMe, Standing(23, 2, T::Up, 7, 20)) << "a game left for another level does not count";
}

// Rule: a finished Match Me game moves the memory, keeps the standing, tells a screen reader and shows it before the
// question; the next game is dealt with it.
TEST(MatchMeLevel, FinishedGameMovesTheMemoryForTheNextGame) {
    struct Case {
        int userSets;  // at the end, the last set the user's
        int cards;
        const char* kept;
    };
    for (const Case c : {Case{17, 18, "Match_Me_Played(18,6,1,12)"}, Case{16, 12, "Match_Me_Played(12,6,1,0)"},
                         Case{10, 6, "Match_Me_Played(6,6,1,0)"}}) {
        SCOPED_TRACE(c.userSets);
        MatchMeGame t(c.userSets - 1);
        t.surface.answers = {true};
        t.surface.everyAnswer = false;
        t.UserTakesTheLast();
        EXPECT_EQ(t.state.MatchMe.cards, c.cards);
        EXPECT_EQ(t.settings.kept, std::vector<std::string>{c.kept});
        const int shown = t.surface.IndexOf("Show_Match_Me_Memory(" + std::to_string(c.cards) + ")");
        EXPECT_GE(shown, 0);
        EXPECT_LT(shown, t.surface.IndexOf("Ask_Yes_No(  Do you want to play again?!!|End of Game)"));
        // A screen reader hears the same memory with the result, before the covering and the question take over.
        const int told = t.surface.IndexOf("Announce(Match Me: in the next game I keep " + std::to_string(c.cards) +
                                           " card(s) in mind.)");
        EXPECT_GE(told, 0);
        EXPECT_LT(told, shown);
        EXPECT_TRUE(t.bestWins.offered.size() == 1) << "Best Wins is offered the result and leaves Match Me out";
        // Yes dealt a new game, against the new memory.
        EXPECT_EQ(t.state.HumSets + t.state.PCSets, 0);
        EXPECT_EQ(t.state.RecallSize, c.cards);
        EXPECT_EQ(t.state.Level, kMatchMeLevel);
    }
}

// Rule: a game left by New, by another level or by Exit moves nothing and keeps nothing; nor does one finished after
// a cancelled Custom choice, which left it at the Custom level.
TEST(MatchMeLevel, AbandonedGameDoesNotCount) {
    const MatchMeStanding standing = Standing(20, 3, T::Up, 4, 14);
    {
        MatchMeGame t(10, standing);
        mnuNew_Click(t.game);
        EXPECT_EQ(t.state.MatchMe, standing);
        EXPECT_EQ(t.state.RecallSize, 20);
        EXPECT_TRUE(t.settings.kept.empty());
    }
    {
        MatchMeGame t(10, standing);
        mnuPlyLevel_Click(t.game, t.dialogs, 1);
        EXPECT_EQ(t.state.MatchMe, standing);
        EXPECT_EQ(t.settings.kept, std::vector<std::string>{"Level_Chosen(1,2,32,12)"});
        EXPECT_EQ(t.surface.matchMeCards, 0);
    }
    {
        // Custom cancelled leaves the game on the table at Level 4: finished, it no longer counts for Match Me.
        MatchMeGame t(29, standing);
        t.dialogs.customExpected = true;
        mnuPlyLevel_Click(t.game, t.dialogs, kCustomLevel);
        EXPECT_EQ(t.surface.matchMeCards, 0);
        t.surface.answers = {false};
        EXPECT_THROW(t.UserTakesTheLast(), ProgramEnded);
        EXPECT_EQ(t.state.HumSets, 30);
        EXPECT_EQ(t.state.MatchMe, standing);
        EXPECT_TRUE(t.settings.kept.empty());
    }
    {
        MatchMeGame t(10, standing);
        EXPECT_THROW(mnuExit_Click(t.game), ProgramEnded);
        EXPECT_EQ(t.state.MatchMe, standing);
        EXPECT_TRUE(t.settings.kept.empty());
    }
}

}  // namespace
