// One game of a soak run: its level, user and board drawn from its own seed, played headless to its end.
#pragma once

#include <cstdint>
#include <string>

#include "core/MatchMe.h"
#include "testkit/UserModel.h"
#include "testkit/WholeGame.h"

struct SoakGame {
    int level;  // 1..3, 4 for Custom, or 5 for Match Me
    UserModel user;
    std::uint64_t seed;  // replays the game: deal, draws, the user's presses and a Custom board
    MatchMeStanding matchMe{};  // at Match Me: the standing the game starts from, whose memory the computer has
};

struct SoakOutcome {
    GameEnd end = GameEnd::Finished;
    int turns = 0;  // finished turns of both players
    int humSets = 0;
    int pcSets = 0;
    int totalSets = 0;
    std::string board;   // rows x cols, equals, think depth
    std::string broken;  // the first rule broken, if any
    MatchMeStanding matchMe;  // at Match Me: the standing as the game's end moved it
};

SoakOutcome Play_Soak_Game(const SoakGame& game, int maxTurns);
