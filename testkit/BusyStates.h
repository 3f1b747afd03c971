// The moments at which every command and board press must do nothing, as a table for tests.
#pragma once

#include <array>
#include <cstdint>

#include "core/GameState.h"
#include "testkit/FakeSurface.h"

struct BusyState {
    const char* what;
    int pointer;
    int pickNo;  // at Beginner (2 equals), 3 means the user's finished turn is being closed
};

inline constexpr std::array<BusyState, 3> kBusyStates{{
    {"computer plays", 12, 1},
    {"laying out", 11, 1},
    {"turn closing", 0, 3},
}};

// Puts a Beginner game and its surface into that busy moment.
inline void Make_Busy(const BusyState& busy, GameState& g, FakeSurface& surface) {
    surface.pointer = busy.pointer;
    g.PickNo = static_cast<std::uint8_t>(busy.pickNo);
}
