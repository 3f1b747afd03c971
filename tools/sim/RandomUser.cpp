/*
 * Picks any pressable cell at random, drawn from this user's own engine.
 */
#include "tools/sim/RandomUser.h"

#include "tools/sim/PressableCells.h"

int RandomUser::Choose(const GameState& g) {
    return Draw_Pressable(g, engine_, [](int) { return true; });
}
