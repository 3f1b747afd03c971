// A random source for runs that must replay: seeded once, and deaf to the game's reseeds from the clock.
#pragma once

#include <cstdint>
#include <random>

#include "core/RandomSource.h"

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    void Reseed() override {}
    float Next() override { return Unit_From_Bits(engine_()); }

private:
    std::mt19937 engine_;
};
