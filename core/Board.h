// The board table: dealing a shuffled board, putting every card back, taking a card.
#pragma once

#include "core/GameState.h"

class RandomSource;
class WindowSurface;

// Cells are numbered row by row from the top left, 1..CellCount; columns and rows count from 1.
inline int Cell_Of(const GameState& g, int col, int row) { return (row - 1) * g.Cols + col; }
inline int Col_Of(const GameState& g, int cell) { return (cell - 1) % g.Cols + 1; }
inline int Row_Of(const GameState& g, int cell) { return (cell - 1) / g.Cols + 1; }

// Creates Board and Picks anew for the current level and deals a
// shuffled board: every face of images 1..Couples on exactly Equals cells.
void Init_Piece_Pos(GameState& g, WindowSurface& surface, RandomSource& random);

// Hides face-up slots 0..10 and puts every card back on the board.
void Reset_Board(GameState& g, WindowSurface& surface);

// Marks cell 1..CellCount as taken.
void Take_Piece(GameState& g, int cell);

// Takes every card of face, looking at each cell in turn; afterEachCell runs after each cell looked at.
template <class AfterEachCell>
void Take_Every_Card_Of(GameState& g, int face, AfterEachCell&& afterEachCell) {
    for (int i = 1; i <= g.CellCount; ++i) {
        if (g.Board[i].Face == face) Take_Piece(g, i);
        afterEachCell();
    }
}
