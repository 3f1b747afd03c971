// The user's turn: a press on a card, and the judging and covering after the last card of the turn.
#pragma once

#include "core/TurnEnd.h"

struct Game;
struct GameState;

// A press on column col (1..Cols), row row (1..Rows). Refuses taken cards,
// cards already face up in this turn, and presses while the turn closes.
// After the turn's last card it judges the turn, covers the cards and counts
// the turn; until Open_Human_Turn runs, further presses are refused.
TurnEnd Human_Pick(Game& game, int col, int row);

// The user may pick again: run once whatever followed a judged turn is over.
void Open_Human_Turn(GameState& g);
