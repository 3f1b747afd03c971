// Whole games through the fake window, with simulated users, checking the game's invariants at every step.
#include <gtest/gtest.h>

#include <random>

#include "core/Levels.h"
#include "core/NewGame.h"
#include "flow/GameFlow.h"
#include "testkit/TestGame.h"
#include "testkit/GameInvariants.h"
#include "testkit/UserModel.h"
#include "testkit/WholeGame.h"

namespace {

// Plays one whole game for a simulated user, with the game's rules checked at every pause,
// pump, show and pick (the recall's at every pause only: a pump may fall between marking a
// set taken and forgetting it). Returns false when the game was cut off at maxTurns
// (possible only where neither player can finish it in reasonable time).
bool Play_Game(TestGame& t, UserKind kind, std::mt19937& rng, int maxTurns, int startTurn = 1) {
    GameState& g = t.state;
    FakeSurface& s = t.surface;
    s.recording = false;
    s.answers = {false};
    const auto user = Make_User(kind, rng());
    GameInvariants rules(g, t.pc.PCRecall, [&s](int cell) { return s.Face_Up(cell); });
    const GameEnd end = Play_Whole_Game(t.game, s, *user, rules, startTurn + maxTurns, [&] {
        if (startTurn == 1) {
            Play_New_Game(t.game);
        } else {
            // Let the user begin, so that no card is stamped before the turn count is moved on.
            t.Deal_User_Begins();
            g.TurnNo = startTurn;
        }
    });
    EXPECT_NE(end, GameEnd::RuleBroken) << rules.Broken();
    return end != GameEnd::CutOff;
}

// Rule: at every fixed level, every game ends with all sets taken once, each shown when
// taken, and the recall's rules kept throughout. A user who picks at random rarely completes
// sets of five or eight, and neither does the computer's shallow recall on those boards, so
// those games are checked over their first few hundred turns only.
TEST(WholeGames, FixedLevelsEndWithEverySetTakenOnce) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    struct Plan {
        int level;
        UserKind kind;
        int games, maxTurns;
        bool mustFinish;
    };
    for (const Plan p : {Plan{1, UserKind::Random, 300, 40000, true}, Plan{1, UserKind::PerfectMemory, 300, 40000, true},
                         Plan{2, UserKind::PerfectMemory, 40, 40000, true}, Plan{3, UserKind::PerfectMemory, 30, 40000, true},
                         Plan{2, UserKind::Random, 10, 300, false}, Plan{3, UserKind::Random, 10, 300, false}}) {
        for (int n = 0; n < p.games; ++n) {
            TestGame t(rng());
            Set_Fixed_Level(t.state, p.level);
            const bool finished = Play_Game(t, p.kind, rng, p.maxTurns);
            EXPECT_TRUE(finished || !p.mustFinish) << "level " << p.level;
            if (HasFailure()) return;
        }
    }
}

// Rule: random Custom sizes and think depths keep the same invariants, up to the largest board.
TEST(WholeGames, CustomBoardsKeepTheInvariants) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    for (int n = 0; n < 100; ++n) {
        TestGame t(rng());
        const int equals = std::uniform_int_distribution<int>(kMinEquals, kMaxEquals)(rng);
        const int couples = std::uniform_int_distribution<int>(kMinCouples, kMaxCouples)(rng);
        const int depth = std::uniform_int_distribution<int>(1, couples)(rng);
        Set_Custom_Level(t.state, equals, couples, depth);
        SCOPED_TRACE(::testing::Message() << equals << " equals, " << couples << " couples, depth " << depth);
        // A random user against a shallow recall may play for a very long time; cut such games off.
        Play_Game(t, n % 2 ? UserKind::Random : UserKind::PerfectMemory, rng, 600);
        if (HasFailure()) return;
    }
}

// Rule: turn numbers past 32 767 keep the recall working: a long game on a full table still evicts its oldest card.
TEST(WholeGames, GamesPastTurn32767KeepTheirMemory) {
    std::mt19937 rng(7);
    int past = 0;
    for (int n = 0; n < 20; ++n) {
        TestGame t(rng());
        Set_Custom_Level(t.state, 5, 10, 1);  // sets of five, a recall of one turn: long games
        Play_Game(t, UserKind::Random, rng, 2000, /*startTurn=*/32000);
        if (HasFailure()) return;
        past += t.state.TurnNo > 32767 ? 1 : 0;
    }
    EXPECT_GT(past, 0);
}

}  // namespace
