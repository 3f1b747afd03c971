// The cards turned in the current turn, kept in ascending face order.
#pragma once

struct GameState;

// Adds the card of cell to Picks, keeping the filled entries in ascending face
// order; a face equal to one already there goes behind it.
void Add_Pick(GameState& g, int cell);

// Whether the card of cell is up in the running turn, that is held in entries 1..Equals of Picks.
bool Is_Picked(const GameState& g, int cell);

// Whether entries 1..Equals of Picks, all filled, hold one face: a set. Picks is in face order, so equal first
// and last faces mean one face throughout.
bool Picks_Make_A_Set(const GameState& g);

// Empties entries 1..Equals of Picks.
void Clear_Picks(GameState& g);
