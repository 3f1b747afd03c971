// A game wired to the fakes, the usual starting point of a logic test.
#pragma once

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "flow/GameFlow.h"
#include "opponent/PCPlayer.h"
#include "testkit/FakeSurface.h"
#include "testkit/RecordingBestWins.h"
#include "testkit/RecordingSettings.h"
#include "testkit/ScriptedRandom.h"

struct TestGame {
    explicit TestGame(std::uint32_t seed = 1) : random(seed), bestWins(&surface), settings(&surface) {
        Set_Start_Values(state);
    }

    // Deals a new game at the current level that the user begins: the lot, the
    // first draw after the deal's reseed, is 0.
    void Deal_User_Begins() {
        random.afterReseed[random.reseeds + 2] = {0.0f};
        Play_New_Game(game);
    }
    // The same at a fixed level and flip time.
    void Deal_User_Begins(int level, float flipTime) {
        Set_Fixed_Level(state, level);
        state.FlipTime = flipTime;
        Deal_User_Begins();
    }

    GameState state;
    FakeSurface surface;
    ScriptedRandom random;
    RecordingBestWins bestWins;
    PCPlayer pc;
    RecordingSettings settings;
    Game game{state, surface, random, bestWins, pc, settings};
};
