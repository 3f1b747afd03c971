// Whole games through the fake window, with simulated users, checking the game's invariants at every step.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "core/HumanTurn.h"
#include "core/Levels.h"
#include "core/NewGame.h"
#include "opponent/RecallRules.h"
#include "tests/fakes/TestGame.h"
#include "tests/fakes/TurnHelpers.h"

namespace {

enum class UserKind { Random, PerfectMemory };

// Plays one whole game, checking at every pause that the recall keeps its rules (a pump may
// fall between marking a set taken and forgetting it), and at every pause and pump that
// every card newly taken is face up at that moment. Returns false when the game was
// cut off at maxTurns (possible only where neither player can finish it in reasonable time).
bool Play_Game(TestGame& t, UserKind kind, std::mt19937& rng, int maxTurns, int startTurn = 1) {
    GameState& g = t.state;
    FakeSurface& s = t.surface;
    s.recording = false;
    s.answers = {false};
    std::set<int> takenSeen;
    std::map<int, int> seen;  // cell -> face, every card the user has seen face up
    bool failed = false;

    auto checkRecall = [&] {
        const std::string broken = Recall_Rule_Broken(g);
        if (!broken.empty() && !failed) {
            ADD_FAILURE() << "recall: " << broken << " at turn " << g.TurnNo;
            failed = true;
        }
    };
    auto check = [&] {
        if (failed) return;
        for (int i = 1; i <= g.CellCount; ++i) {
            if (g.Board[i].Mark != -1 || takenSeen.count(i)) continue;
            bool up = false;
            for (const auto& slot : s.slots) up = up || (slot.visible && slot.cell == i);
            if (!up) {
                ADD_FAILURE() << "cell " << i << " was taken without being shown";
                failed = true;
            }
            takenSeen.insert(i);
        }
        if (g.HumSets + g.PCSets > g.TotalSets) {
            ADD_FAILURE() << "more sets counted than the game has";
            failed = true;
        }
    };
    s.onSleep = [&](int) {
        checkRecall();
        check();
    };
    s.onPump = check;
    s.onShow = [&](int cell) {
        seen[cell] = g.Board[cell].Face;
        if (s.pointer != 0 && g.Board[cell].Mark != 0) {
            ADD_FAILURE() << "the computer turned a taken card";
            failed = true;
        }
    };

    auto choose = [&]() -> int {
        std::vector<int> up;
        for (int i = 1; i <= g.Equals; ++i) {
            if (g.Picks[i].Cell) up.push_back(g.Picks[i].Cell);
        }
        auto isFree = [&](int c) {
            return g.Board[c].Mark == 0 && std::find(up.begin(), up.end(), c) == up.end();
        };
        if (kind == UserKind::PerfectMemory) {
            // Finish the face already turned this turn if its cards are known; else a known whole set; else an unseen card.
            std::map<int, std::vector<int>> known;
            for (const auto& [cell, face] : seen) {
                if (g.Board[cell].Mark == 0) known[face].push_back(cell);
            }
            if (!up.empty()) {
                for (int c : known[g.Board[up[0]].Face]) {
                    if (isFree(c)) return c;
                }
            } else {
                for (const auto& [face, cells] : known) {
                    if (static_cast<int>(cells.size()) == g.Equals) return cells[0];
                }
            }
            std::vector<int> unseen;
            for (int c = 1; c <= g.CellCount; ++c) {
                if (isFree(c) && !seen.count(c)) unseen.push_back(c);
            }
            if (!unseen.empty()) return unseen[rng() % unseen.size()];
        }
        std::vector<int> free;
        for (int c = 1; c <= g.CellCount; ++c) {
            if (isFree(c)) free.push_back(c);
        }
        return free[rng() % free.size()];
    };

    try {
        if (startTurn != 1) {
            // Let the user begin, so that no card is stamped before the turn count is moved on.
            t.random.afterReseed[2] = {0.0f};
            New_Game(t.game);
            g.TurnNo = startTurn;
        } else {
            New_Game(t.game);
        }
        while (!failed) {
            if (g.TurnNo - startTurn > maxTurns) return false;
            EXPECT_EQ(s.pointer, 0);
            EXPECT_LE(g.PickNo, g.Equals);
            const int cell = choose();
            Human_Pick(t.game, Col_Of(g, cell), Row_Of(g, cell));
            checkRecall();
            check();
        }
    } catch (const QuitGame&) {
        EXPECT_EQ(g.HumSets + g.PCSets, g.TotalSets);
        for (int i = 1; i <= g.CellCount; ++i) EXPECT_EQ(g.Board[i].Mark, -1) << "cell " << i << " never taken";
        EXPECT_EQ(static_cast<int>(takenSeen.size()), g.CellCount);
    }
    return true;
}

void Set_Custom(GameState& g, int equals, int couples, int depth) {
    g.Level = 4;
    g.Equals = static_cast<std::uint8_t>(equals);
    g.Couples = static_cast<std::uint8_t>(Raise_Couples(couples));
    const BoardShape shape = Custom_Board_Shape(equals, g.Couples);
    g.Rows = shape.rows;
    g.Cols = shape.cols;
    g.RecallSize = static_cast<std::uint16_t>(std::min(depth, static_cast<int>(g.Couples)) * equals);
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
        Set_Custom(t.state, equals, couples, depth);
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
        Set_Custom(t.state, 5, 10, 1);  // sets of five, a recall of one turn: long games
        Play_Game(t, UserKind::Random, rng, 2000, /*startTurn=*/32000);
        if (HasFailure()) return;
        past += t.state.TurnNo > 32767 ? 1 : 0;
    }
    EXPECT_GT(past, 0);
}

}  // namespace
