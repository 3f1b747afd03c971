// The soak tool's Match Me mode: where the mean share settles, and runs whose games the level's own end agrees with.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tools/soak/MatchMeRuns.h"

namespace {

std::vector<MatchMeGameFigures> Shares(const std::vector<double>& means) {
    std::vector<MatchMeGameFigures> games;
    for (double m : means) games.push_back(MatchMeGameFigures{12, 12, 12, m, m, m, 0});
    return games;
}

// Rule: the mean share settles at the first game from which on every one lies within 40..60 %; a late step out
// moves it on, and a last game outside means never.
TEST(MatchMeRuns, SettledFromTheFirstGameThatStaysInTheBand) {
    struct Case {
        std::vector<double> means;
        int from;
    };
    const Case cases[] = {
        {{50, 50, 50}, 1},       {{30, 45, 55}, 2},     {{30, 45, 61, 50}, 4}, {{50, 50, 70}, 0},
        {{40, 60, 40}, 1},       {{39.9, 60.1, 60}, 3}, {{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Settled_From(Shares(c.means)), c.from) << ::testing::PrintToString(c.means);
}

// Rule: a short run plays every game at the memory the rule gave it, starting at Beginner's 12 cards, breaks no rule
// of the game, and the game's own end moves the standing as the tool's rule does.
TEST(MatchMeRuns, ShortRunsAgreeWithTheLevelsOwnEnd) {
    MatchMeRunsPlan plan;
    plan.players = {UserModel{UserKind::LastOnBoard, 4}, UserModel{UserKind::Best}};
    plan.runs = 3;
    plan.games = 12;
    plan.seed = 7;
    const MatchMeRunsResult result = Play_Match_Me_Runs(plan);
    EXPECT_EQ(result.brokenGames, 0);
    EXPECT_EQ(result.ruleDisagreements, 0);
    ASSERT_EQ(result.players.size(), 2u);
    for (const MatchMePlayerFigures& p : result.players) {
        ASSERT_EQ(p.games.size(), 12u);
        EXPECT_EQ(p.games.front().cardsMean, kMatchMeStartCards);
        for (const MatchMeGameFigures& g : p.games) {
            EXPECT_GE(g.cardsLow, kMatchMeFewestCards);
            EXPECT_LE(g.cardsHigh, kMatchMeMostCards);
        }
    }
    // best wins the first game at 12 cards in every run and goes up by the whole step; the careful computer then
    // meets it below the bound, and by game 12 every run of it stands above every run of last4.
    EXPECT_EQ(result.players[1].games[1].cardsMean, 18);
    EXPECT_EQ(result.players[1].games[11].atMost, 0);
    EXPECT_GT(result.players[1].games[11].cardsLow, result.players[0].games[11].cardsHigh);

    std::ostringstream csv;
    Write_Match_Me_Csv(csv, plan, result);
    EXPECT_NE(csv.str().find("\nbest,2,3,18.00,18,18,"), std::string::npos) << csv.str();
}

}  // namespace
