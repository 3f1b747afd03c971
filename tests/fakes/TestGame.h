// A game wired to the fakes, the usual starting point of a logic test.
#pragma once

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "tests/fakes/FakeSurface.h"
#include "tests/fakes/RecordingBestWins.h"
#include "tests/fakes/ScriptedRandom.h"

struct TestGame {
    explicit TestGame(std::uint32_t seed = 1) : random(seed), bestWins(&surface) { Set_Start_Values(state); }

    GameState state;
    FakeSurface surface;
    ScriptedRandom random;
    RecordingBestWins bestWins;
    Game game{state, surface, random, bestWins};
};
