#include "testkit/PressableCells.h"

bool Is_Pressable(const GameState& g, int cell) {
    if (g.Board[cell].Mark != 0) return false;
    for (int i = 1; i <= g.Equals; ++i) {
        if (g.Picks[i].Cell == cell) return false;
    }
    return true;
}
