/*
 * Puts a Custom board's settings straight into the game state; its shape and recall are both
 * worked out from the raised couples.
 */
#include "tools/sim/CustomLevel.h"

#include <algorithm>
#include <cstdint>

#include "core/GameState.h"
#include "core/Levels.h"

void Set_Custom_Level(GameState& g, int equals, int couples, int depth) {
    g.Level = 4;
    g.Equals = static_cast<std::uint8_t>(equals);
    g.Couples = static_cast<std::uint8_t>(Raise_Couples(couples));
    const BoardShape shape = Custom_Board_Shape(equals, g.Couples);
    g.Rows = shape.rows;
    g.Cols = shape.cols;
    // With 20 raised couples, 3 equals and depth 30, recall is min(30, 20) * 3 = 60.
    g.RecallSize = static_cast<std::uint16_t>(std::min(depth, static_cast<int>(g.Couples)) * equals);
}
