#include "tools/soak/SoakGame.h"

#include <random>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "flow/GameFlow.h"
#include "opponent/PCPlayer.h"
#include "testkit/GameInvariants.h"
#include "testkit/NullBestWins.h"
#include "testkit/RecordingSettings.h"
#include "testkit/FakeSurface.h"
#include "testkit/SeededRandom.h"

namespace {

// Custom numbers as a user might choose them in the dialogs, every choice equally likely.
void Draw_Custom_Board(GameState& g, std::mt19937& draw) {
    const int equals = std::uniform_int_distribution<int>(kMinEquals, kMaxEquals)(draw);
    const int couples = std::uniform_int_distribution<int>(kMinCouples, kMaxCouples)(draw);
    const int depth = std::uniform_int_distribution<int>(1, Raise_Couples(couples))(draw);
    Set_Custom_Level(g, equals, couples, depth);
}

}  // namespace

SoakOutcome Play_Soak_Game(const SoakGame& soak, int maxTurns) {
    // One seed of 64 bits gives the three sources of chance their own streams.
    std::seed_seq seeds{static_cast<std::uint32_t>(soak.seed), static_cast<std::uint32_t>(soak.seed >> 32)};
    std::mt19937 draw(seeds);

    GameState state;
    Set_Start_Values(state);
    if (soak.level == kCustomLevel) {
        Draw_Custom_Board(state, draw);
    } else if (soak.level == kMatchMeLevel) {
        state.MatchMe = soak.matchMe;
        Set_Match_Me_Level(state);
    } else {
        Set_Fixed_Level(state, soak.level);
    }
    FakeSurface surface;
    surface.recording = false;
    surface.everyAnswer = false;  // one game, then the program would end
    SeededRandom random(draw());
    NullBestWins bestWins;
    PCPlayer pc;
    RecordingSettings settings;  // a whole game runs no level command: nothing is kept
    Game game{state, surface, random, bestWins, pc, settings};
    const auto user = Make_User(soak.user, draw());
    GameInvariants rules(state, pc.PCRecall, [&surface](int cell) { return surface.Face_Up(cell); });

    SoakOutcome out;
    out.end = Play_Whole_Game(game, surface, *user, rules, maxTurns, [&game] { Play_New_Game(game); });
    out.turns = state.TurnNo - 1;
    out.humSets = state.HumSets;
    out.pcSets = state.PCSets;
    out.totalSets = state.TotalSets;
    out.board = std::to_string(state.Rows) + "x" + std::to_string(state.Cols) + ", " +
                std::to_string(state.Equals) + " equals, think depth " +
                std::to_string(state.RecallSize / state.Equals);
    out.broken = rules.Broken();
    out.matchMe = state.MatchMe;
    return out;
}
