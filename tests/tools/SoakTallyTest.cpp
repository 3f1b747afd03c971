// The soak table's figures: means with one decimal over finished games, and a sweep's figures over every game.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/soak/SoakTally.h"

namespace {

SoakOutcome Game(GameEnd end, int turns, int pcSets, int humSets) {
    SoakOutcome o;
    o.end = end;
    o.turns = turns;
    o.pcSets = pcSets;
    o.humSets = humSets;
    o.totalSets = 32;
    return o;
}

// Rule: a row gives its games and finished games, and over the finished ones the mean turns, the
// computer's mean share and how often it was ahead, each to one decimal (56 and 57 turns are 56.5).
TEST(SoakTally, RowsAreMeansOverFinishedGames) {
    SoakTally tally;
    const UserModel best{UserKind::Best};
    tally.Add(1, best, Game(GameEnd::Finished, 56, 4, 28));
    tally.Add(1, best, Game(GameEnd::Finished, 57, 17, 15));
    tally.Add(1, best, Game(GameEnd::CutOff, 900, 1, 3));
    std::ostringstream out;
    tally.Print_Markdown(out);
    EXPECT_NE(out.str().find("| Beginner | best | 3 | 2 | 56.5 | 32.8 % | 50.0 % |"), std::string::npos) << out.str();
}

// Rule: the sweep's figures take in an unfinished game as it stood when stopped; its share counts
// only games in which a set was taken.
TEST(SoakTally, SoFarFiguresTakeInUnfinishedGames) {
    SoakCell cell;
    cell.Add(Game(GameEnd::Finished, 56, 8, 24));
    cell.Add(Game(GameEnd::CutOff, 2000, 3, 1));
    cell.Add(Game(GameEnd::CutOff, 2000, 0, 0));
    EXPECT_EQ(cell.Finished(), 1);
    EXPECT_EQ(cell.shareSoFar.count, 2);
    EXPECT_DOUBLE_EQ(cell.shareSoFar.Mean(), (25.0 + 75.0) / 2);
    EXPECT_DOUBLE_EQ(cell.aheadSoFar.Mean(), 100.0 / 3);
    EXPECT_DOUBLE_EQ(cell.setsSoFar.Mean(), (32.0 + 4.0 + 0.0) / 3);
    EXPECT_DOUBLE_EQ(cell.share.Mean(), 25.0);
}

}  // namespace
