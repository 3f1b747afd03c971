// A soak game replays from its seed alone, so that a game that broke a rule can be played again.
#include <gtest/gtest.h>

#include "tools/soak/SoakGame.h"

namespace {

// Rule: the same seed gives the same game at every level and with every user.
TEST(SoakGame, ReplaysFromItsSeed) {
    for (int level = 1; level <= 4; ++level) {
        for (UserModel user : kUserModels) {
            SCOPED_TRACE(::testing::Message() << "level " << level << ", " << User_Name(user));
            const SoakOutcome once = Play_Soak_Game({level, user, 77}, 3000);
            const SoakOutcome again = Play_Soak_Game({level, user, 77}, 3000);
            EXPECT_EQ(once.turns, again.turns);
            EXPECT_EQ(once.pcSets, again.pcSets);
            EXPECT_EQ(once.humSets, again.humSets);
            EXPECT_EQ(once.board, again.board);
            EXPECT_EQ(once.end, again.end);
            EXPECT_TRUE(once.broken.empty()) << once.broken;
        }
    }
}

}  // namespace
