// The game's flag values: -1 for true, 0 for false, as the state fields store them.
#pragma once

#include <cstdint>

inline constexpr std::int16_t kFlagTrue = -1;
inline constexpr std::int16_t kFlagFalse = 0;
