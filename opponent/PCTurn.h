// The computer's turn, and the further turns it earns by taking sets.
#pragma once

struct Game;

void PC_Turn(Game& game);
