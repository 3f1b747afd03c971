// The real random source: a Mersenne twister seeded from the clock.
#pragma once

#include <random>

#include "core/RandomSource.h"

class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    void Reseed() override;
    float Next() override;

private:
    std::mt19937 engine_;
};
