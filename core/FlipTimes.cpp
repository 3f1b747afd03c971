#include "core/FlipTimes.h"

#include "core/GameState.h"
#include "core/WindowSurface.h"

int Flip_Time_Item(double seconds) {
    for (int item = 1; item <= static_cast<int>(kFlipTimes.size()); ++item) {
        // Every time on the menu is a sum of halves and quarters, exact in binary.
        if (static_cast<double>(kFlipTimes[static_cast<std::size_t>(item - 1)]) == seconds) return item;
    }
    return 0;
}

void Set_Flip_Time(GameState& g, WindowSurface& surface, int item) {
    g.FlipTime = kFlipTimes.at(static_cast<std::size_t>(item - 1));
    for (int k = 1; k <= static_cast<int>(kFlipTimes.size()); ++k) surface.Set_Time_Check(k, k == item);
}
