// What the game tells a screen reader as it goes: whose turn it is, each card the computer turns, each set taken
// and by whom, and with the last set the result. Each change is told once, where it happens in the rules.
#pragma once

#include <cstdint>

#include "core/WindowSurface.h"

struct GameState;

// The turn has passed to who (or a new game gives who the first turn).
void Announce_Turn(WindowSurface& surface, Player who);
// The computer has turned the card in cell 1..CellCount: the news is the cell's name as the board reads now.
void Announce_Card(WindowSurface& surface, int cell);
// who has just taken the set of face (a face id of the Board table) and holds the counts in g; when it was the
// last set, the result follows at once: the question that ends the game moves the reader's focus, and what it
// had not spoken by then would be lost, so the result is told ahead of the covering's pauses.
void Announce_Set_Taken(WindowSurface& surface, const GameState& g, Player who, std::int16_t face);
