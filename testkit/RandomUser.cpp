/*
 * Draws evenly among the pressable cells, accepting any; 0 when none is pressable.
 */
#include "testkit/RandomUser.h"

#include "testkit/PressableCells.h"

int RandomUser::Choose(const GameState& g) {
    return Draw_Pressable(g, engine_, [](int) { return true; });
}
