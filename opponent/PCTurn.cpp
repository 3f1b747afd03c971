#include "opponent/PCTurn.h"

#include "core/Game.h"

void PC_Turn(Game& /*game*/) {}
