// A user who remembers nothing and presses any card still on the board.
#pragma once

#include <cstdint>
#include <random>

#include "testkit/SimulatedUser.h"

class RandomUser final : public SimulatedUser {
public:
    explicit RandomUser(std::uint32_t seed) : engine_(seed) {}
    void Saw(const GameState&, int) override {}
    int Choose(const GameState& g) override;

private:
    std::mt19937 engine_;
};
