// The board table: dealing a shuffled board, putting every card back, taking a card.
#pragma once

#include <cstdint>

#include "core/GameState.h"

class RandomSource;
class WindowSurface;

// Cells are numbered row by row from the top left, 1..CellCount; columns and rows count from 1.
inline int Cell_Of(const GameState& g, int col, int row) { return (row - 1) * g.Cols + col; }
inline int Col_Of(const GameState& g, int cell) { return (cell - 1) % g.Cols + 1; }
inline int Row_Of(const GameState& g, int cell) { return (cell - 1) / g.Cols + 1; }

// A card's Mark in the Board table. A taken card keeps its entry, face and cell; only its Mark changes.
inline constexpr std::int32_t kOnBoard = 0;  // face down, or face up in the running turn
inline constexpr std::int32_t kTaken = -1;   // gone with its set (the game's true flag)

// The one way to ask after a card of the Board table, by its entry or by cell 1..CellCount. Each question tests
// for its own value, so a Mark that is neither (a turn stamp written into the wrong table, say) answers no to
// both; the whole-game rule checker of the tests and the soak (testkit/GameInvariants.h) reports such a Mark.
inline bool Is_On_Board(const Piece& card) { return card.Mark == kOnBoard; }
inline bool Is_Taken(const Piece& card) { return card.Mark == kTaken; }
inline bool Is_On_Board(const GameState& g, int cell) { return Is_On_Board(g.Board[cell]); }
inline bool Is_Taken(const GameState& g, int cell) { return Is_Taken(g.Board[cell]); }

// Creates Board and Picks anew for the current level and deals a
// shuffled board: every face of images 1..Couples on exactly Equals cells.
void Init_Piece_Pos(GameState& g, WindowSurface& surface, RandomSource& random);

// Hides face-up slots 0..10 and puts every card back on the board.
void Reset_Board(GameState& g, WindowSurface& surface);

// Marks cell 1..CellCount as taken.
void Take_Piece(GameState& g, int cell);

// Puts a card back on the board, as a deal does.
inline void Put_Back(Piece& card) { card.Mark = kOnBoard; }

// Takes every card of face, looking at each cell in turn; afterEachCell runs after each cell looked at.
template <class AfterEachCell>
void Take_Every_Card_Of(GameState& g, int face, AfterEachCell&& afterEachCell) {
    for (int i = 1; i <= g.CellCount; ++i) {
        if (g.Board[i].Face == face) Take_Piece(g, i);
        afterEachCell();
    }
}
