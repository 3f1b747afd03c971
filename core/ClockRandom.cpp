/*
 * Seeds the engine from the clock when built and on each Reseed.
 */
#include "core/ClockRandom.h"

#include <chrono>
#include <cstdint>

ClockRandom::ClockRandom() { Reseed(); }

void ClockRandom::Reseed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the count's high bits into the 32 that are kept.
    engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

float ClockRandom::Next() { return Unit_From_Bits(engine_()); }
