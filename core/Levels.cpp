#include "core/Levels.h"

#include <algorithm>
#include <cmath>

#include "core/FlipTimes.h"
#include "core/GameState.h"

void Set_Fixed_Level(GameState& g, int level) {
    const LevelRow& row = kFixedLevels.at(static_cast<std::size_t>(level - 1));
    g.Level = static_cast<std::uint8_t>(level);
    g.Rows = row.rows;
    g.Cols = row.cols;
    g.Equals = row.equals;
    g.Couples = row.couples;
    g.RecallSize = static_cast<std::uint16_t>(row.thinkDepth * row.equals);
}

void Set_Start_Values(GameState& g) {
    Set_Fixed_Level(g, 1);
    g.FlipTime = kFirstFlipTime;
    g.PickNo = 1;
}

int Raise_Couples(int couples) {
    switch (couples) {
        case 11: case 13: case 17: case 19: case 23: case 29:
        case 31: case 37: case 43: case 47: case 53:
            return couples + 1;
        default:
            return couples;
    }
}

void Set_Custom_Level(GameState& g, int equals, int couples, int depth) {
    g.Level = kCustomLevel;
    g.Equals = static_cast<std::uint8_t>(equals);
    g.Couples = static_cast<std::uint8_t>(Raise_Couples(couples));
    const BoardShape shape = Custom_Board_Shape(equals, g.Couples);
    g.Rows = shape.rows;
    g.Cols = shape.cols;
    // At most 10 x 55 = 550, never more than the e x c cells.
    g.RecallSize = static_cast<std::uint16_t>(std::min(depth, static_cast<int>(g.Couples)) * equals);
}

BoardShape Custom_Board_Shape(int equals, int couples) {
    const int n = equals * couples;
    const int root = static_cast<int>(std::sqrt(static_cast<double>(n)));
    int rows = root;
    int cols = root;
    // Walks the columns up from the root, stepping a row down whenever they
    // overshoot; ends at the largest divisor of n not above the root.
    while (rows * cols != n) {
        ++cols;
        if (rows * cols > n) {
            cols = root;
            --rows;
        }
    }
    return {static_cast<std::int16_t>(rows), static_cast<std::int16_t>(cols)};
}
