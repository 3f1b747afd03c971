// The computer's turn, and the further turns it earns by taking sets.
#pragma once

#include "core/TurnEnd.h"
#include "opponent/PCRecall.h"
#include "opponent/PCStrategy.h"

struct Game;

// One turn of the computer's, its cards chosen by strategy: a set it knows whole, or other cards; then the
// covering. Returns with the default pointer; the turns a set earns it, and the end of the game, are the game's
// flow's to run.
TurnEnd PC_Turn(Game& game, RecallTable& PCRecall, PCStrategy strategy);
