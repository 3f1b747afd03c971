// A random source for runs that must replay: seeded once, and deaf to the game's reseeds from the clock.
#pragma once

#include <cstdint>
#include <random>

#include "core/RandomSource.h"

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    void Reseed() override {}
    // 24 random bits fill a float's mantissa exactly, so the value stays below 1.
    float Next() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 engine_;
};
