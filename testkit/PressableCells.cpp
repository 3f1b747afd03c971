/*
 * A cell is pressable when it is on the board and not among this turn's picks 1 to Equals.
 */
#include "testkit/PressableCells.h"

#include "core/Board.h"

bool Is_Pressable(const GameState& g, int cell) {
    if (!Is_On_Board(g, cell)) return false;
    for (int i = 1; i <= g.Equals; ++i) {
        if (g.Picks[i].Cell == cell) return false;
    }
    return true;
}
