/*
 * Deals a board into the Board table, indexed by cell from 1 with entry 0 unused, and marks cards
 * back on the board or taken by their Mark alone. Init_Piece_Pos sizes the tables, calls
 * Reset_Board, writes the faces in rounds, then shuffles only the faces, so each entry keeps its
 * own cell number.
 */
#include "core/Board.h"

#include <utility>

#include "core/FaceImages.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "core/WindowSurface.h"

void Init_Piece_Pos(GameState& g, WindowSurface& surface, RandomSource& random) {
    g.DealSets = g.Equals;
    g.CellCount = static_cast<std::int16_t>(g.Rows * g.Cols);
    g.DealFaces = g.Couples;

    // One extra entry so that cells 1..CellCount index the table directly; Picks likewise gets
    // Equals + 1 entries.
    const auto cells = static_cast<std::size_t>(g.CellCount) + 1;
    g.Picks.assign(static_cast<std::size_t>(g.Equals) + 1, Piece{});
    g.Board.assign(cells, Piece{});

    Reset_Board(g, surface);
    g.TotalSets = g.Couples;

    for (int i = 1; i <= g.CellCount; ++i) {
        g.Board[i] = Piece{0, static_cast<std::int16_t>(i), kOnBoard};
    }
    // Faces in order, Equals rounds of images 1..Couples, so each occurs Equals times.
    for (int s = 0; s < g.DealSets; ++s) {
        for (int j = 1; j <= g.DealFaces; ++j) {
            g.Board[j + s * g.DealFaces].Face = Face_Id(j);
        }
    }

    random.Reseed();
    // Each swap only exchanges two faces, so every face keeps the count the rounds wrote; a draw
    // of 0 or of the cell itself is drawn again.
    for (int i = 1; i <= g.CellCount; ++i) {
        int partner = Draw_Cell(random, g.CellCount);
        while (partner == 0 || partner == i) {
            partner = Draw_Cell(random, g.CellCount);
        }
        std::swap(g.Board[i].Face, g.Board[partner].Face);
    }
}

void Reset_Board(GameState& g, WindowSurface& surface) {
    surface.Hide_All_Slots();
    for (int i = 1; i <= g.CellCount; ++i) {
        Put_Back(g.Board[i]);
    }
}

void Take_Piece(GameState& g, int cell) { g.Board[cell].Mark = kTaken; }
