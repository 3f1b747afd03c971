// The computer's turn, and the further turns it earns by taking sets.
#pragma once

#include "core/TurnEnd.h"
#include "opponent/PCRecall.h"

struct Game;

// One turn of the computer's: a set it knows whole, or cards drawn at random; then the covering. Returns with
// the default pointer; the turns a set earns it, and the end of the game, are the game's flow's to run.
TurnEnd PC_Turn(Game& game, RecallTable& PCRecall);
