// The user's turn: a press on a card, and the judging and covering after the last card of the turn.
#pragma once

struct Game;

// A press on column col (1..Cols), row row (1..Rows). Refuses taken cards,
// cards already face up in this turn, and presses while the turn closes.
void Human_Pick(Game& game, int col, int row);
