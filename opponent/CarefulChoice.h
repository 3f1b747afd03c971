// The careful computer's next card: what a person who plays well turns with the cards it holds in mind.
#pragma once

#include "opponent/PCRecall.h"

class RandomSource;
struct GameState;

// The card to turn next, with the turn's cards so far in Picks (none at its start) and no whole set to play. While
// every card up shows one face, a card of that face held in PCRecall (the first such entry) that is on the board
// and not up; otherwise a card drawn as the game draws cells, again until it is on the board, not up and not
// held in mind, and only when every card left is held in mind, any card on the board that is not up.
int Careful_Card(const GameState& g, const RecallTable& PCRecall, RandomSource& random);

// Whether PCRecall holds every card of some face on the board, wherever the run stands in the table.
bool Holds_A_Whole_Set(const RecallTable& PCRecall, const GameState& g);
