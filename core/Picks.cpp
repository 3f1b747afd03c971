/*
 * Keeps Picks sorted by insertion as cards are turned, so a set needs only its first and last
 * faces compared.
 */
#include "core/Picks.h"

#include <utility>

#include "core/GameState.h"

void Add_Pick(GameState& g, int cell) {
    std::int16_t face = g.Board[cell].Face;
    std::int16_t at = g.Board[cell].Cell;
    int i = 1;
    // The new card is carried along the filled entries and swapped whenever it is smaller, so the
    // displaced card moves on. With faces 3, 7, adding 5 swaps at entry 2 and stores 7 in entry 3,
    // giving 3, 5, 7.
    while (g.Picks[i].Face != 0 && i < g.Equals) {
        if (face < g.Picks[i].Face) {
            std::swap(face, g.Picks[i].Face);
            std::swap(at, g.Picks[i].Cell);
        }
        ++i;
    }
    g.Picks[i].Face = face;
    g.Picks[i].Cell = at;
}

bool Is_Picked(const GameState& g, int cell) {
    for (int i = 1; i <= g.Equals; ++i) {
        if (g.Picks[i].Cell == cell) return true;
    }
    return false;
}

bool Picks_Make_A_Set(const GameState& g) { return g.Picks[1].Face == g.Picks[g.Equals].Face; }

void Clear_Picks(GameState& g) {
    for (int i = 1; i <= g.Equals; ++i) {
        g.Picks[i].Cell = 0;
        g.Picks[i].Face = 0;
    }
}
