// Where the game's chance comes from: uniform single-precision values, reseeded from the clock.
#pragma once

#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    // The next value, uniform in [0, 1).
    virtual float Next() = 0;
};

// A generator's 32 bits as a value in [0, 1): the top 24 fill a float's mantissa exactly, so the value is never
// 1.0 (std::generate_canonical<float> can round up to 1.0 with libstdc++).
inline float Unit_From_Bits(std::uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f); }

// One cell draw: CellCount x u formed in single precision and rounded to the
// nearest integer, halves to even. 0 and cellCount come half as often as the
// others; 0 means no cell, and callers draw again until a candidate suits them.
int Draw_Cell(RandomSource& random, int cellCount);

// Rounds as the game's conversions do: to the nearest integer, halves to even.
int Round_Half_Even(float value);
