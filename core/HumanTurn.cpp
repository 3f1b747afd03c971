#include "core/HumanTurn.h"

#include "core/Game.h"

void Human_Pick(Game& /*game*/, int /*col*/, int /*row*/) {}
