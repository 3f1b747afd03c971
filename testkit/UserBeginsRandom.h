// A random source whose draws all fall below one half, so the lot of who begins always falls to the user and no
// computer's turn, with its real waits, runs while a window test or a benchmark sets up its game.
#pragma once

#include <cstdint>
#include <random>

#include "core/RandomSource.h"

class UserBeginsRandom final : public RandomSource {
public:
    explicit UserBeginsRandom(std::uint32_t seed = 7) : engine_(seed) {}
    void Reseed() override {}
    float Next() override { return 0.5f * Unit_From_Bits(engine_()); }

private:
    std::mt19937 engine_;
};
