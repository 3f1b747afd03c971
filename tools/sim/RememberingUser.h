// A user who remembers the last cards shown, up to a capacity, and plays every set it knows whole.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "tools/sim/SimulatedUser.h"

class RememberingUser final : public SimulatedUser {
public:
    // capacity: how many of the most recently shown cards it keeps; a card seen
    // again moves to the newest place. One at least as large as the board is a
    // perfect memory.
    RememberingUser(int capacity, std::uint32_t seed) : capacity_(capacity), engine_(seed) {}
    void Saw(const GameState& g, int cell) override;
    // Finishes the face already turned this turn from its remembered cards; with
    // nothing turned yet, starts on a set it knows whole; otherwise turns a card
    // it does not remember, and only when there is none, any card.
    int Choose(const GameState& g) override;

private:
    void Fit(const GameState& g);

    int capacity_;
    std::mt19937 engine_;
    std::deque<int> memory_;            // cells, oldest first, each once
    std::vector<std::int16_t> faceOf_;  // by cell: the remembered face, 0 when not remembered
};
