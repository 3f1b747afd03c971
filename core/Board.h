// The board table: dealing a shuffled board, putting every card back, taking a card.
#pragma once

class RandomSource;
class WindowSurface;
struct GameState;

// Creates Board and Picks anew for the current level and deals a
// shuffled board: every face of images 1..Couples on exactly Equals cells.
void Init_Piece_Pos(GameState& g, WindowSurface& surface, RandomSource& random);

// Hides face-up slots 0..10 and puts every card back on the board.
void Reset_Board(GameState& g, WindowSurface& surface);

// Marks cell 1..CellCount as taken.
void Take_Piece(GameState& g, int cell);
