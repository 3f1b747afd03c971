// Which cards a user can usefully press: on the board and not already face up in this turn.
#pragma once

#include <vector>

#include "core/GameState.h"

bool Is_Pressable(const GameState& g, int cell);

// A cell drawn with equal chances among the pressable cells that want(cell)
// accepts; 0 when there is none. Tries blind draws first, which is quick while
// the board is full, and lists the candidates only when those miss.
template <class Engine, class Want>
int Draw_Pressable(const GameState& g, Engine& engine, Want want) {
    const auto cells = static_cast<unsigned>(g.CellCount);
    for (int attempt = 0; attempt < 32; ++attempt) {
        const int c = static_cast<int>(engine() % cells) + 1;
        if (Is_Pressable(g, c) && want(c)) return c;
    }
    std::vector<int> candidates;
    for (int c = 1; c <= g.CellCount; ++c) {
        if (Is_Pressable(g, c) && want(c)) candidates.push_back(c);
    }
    return candidates.empty() ? 0 : candidates[engine() % candidates.size()];
}
