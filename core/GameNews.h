// What the game tells a screen reader as it goes: whose turn it is, each card turned, each set taken and by whom, and
// with the last set the result. Each change is told once, where it happens in the rules.
#pragma once

#include <cstdint>

#include "core/WindowSurface.h"

struct GameState;

// The turn has passed to who (or a new game gives who the first turn).
void Announce_Turn(WindowSurface& surface, Player who);
// A card has been turned in cell 1..CellCount, by either player: the news is its row, column and face, in few
// words. The user's own card is news too, though the board's focus may be on it: the window's toolkit (Qt 6.4)
// tells a cell's new name without the name itself, and Orca does not speak a name change so told.
void Announce_Card(WindowSurface& surface, int cell);
// The computer has turned, in cell, the card that makes its set: the news is the cell and the set, without the face
// its cards before told. At the 1 s flip time the cards' news must be spoken within the computer's turn, and the
// face's name again is what the set's news cannot afford.
void Announce_Computers_Set_Card(WindowSurface& surface, int cell);
// who has just taken the set of face (a face id of the Board table) and holds the counts in g: the user's set is
// told here, the computer's with its last card (Announce_Computers_Set_Card). When it was the last set, the result
// follows at once (and at Match Me the memory of the next game): the question that ends the game moves the
// reader's focus, and what it had not spoken by then would be lost, so the result is told ahead of the covering's
// pauses.
void Announce_Set_Taken(WindowSurface& surface, const GameState& g, Player who, std::int16_t face);
