#include "core/ClockRandom.h"

#include <chrono>
#include <cstdint>

ClockRandom::ClockRandom() { Reseed(); }

void ClockRandom::Reseed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

float ClockRandom::Next() {
    // 24 random bits fill a float's mantissa exactly, so the value is never 1.0
    // (std::generate_canonical<float> can round up to 1.0 with libstdc++).
    constexpr float kScale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * kScale;
}
