// Starting a game: the window fitted to the board, a fresh deal, and the draw of who begins.
#pragma once

#include "core/WindowSurface.h"

struct Game;

// Lays the window out for the current level, resets the counters, deals,
// empties the computer's recall, paints the plain grid and draws who begins,
// marking that player's label red. Returns who begins; the game's flow then
// lets the computer play when it does.
Player New_Game(Game& game);

// Sizes the window for Rows x Cols and resets the game counters: on return
// HumSets = PCSets = 0, TurnNo = 1, the board set to paint the plain grid, the
// resize handler free again, both counters and bars at 0 of Couples, and the
// pointer back to default.
void Set_Field_Size(Game& game);
