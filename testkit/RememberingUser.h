// A user who remembers the last cards shown, up to a capacity, and plays every set it knows whole.
#pragma once

#include <cstdint>
#include <random>

#include "testkit/CardMemory.h"
#include "testkit/SimulatedUser.h"

class RememberingUser final : public SimulatedUser {
public:
    // capacity: how many of the most recently shown cards it keeps, cards of
    // sets already taken among them; a card seen again moves to the newest
    // place. One at least as large as the board is a perfect memory.
    RememberingUser(int capacity, std::uint32_t seed) : memory_(capacity), engine_(seed) {}
    void Saw(const GameState& g, int cell) override;
    // Finishes the face already turned this turn from its remembered cards; with
    // nothing turned yet, starts on a set it knows whole; otherwise turns a card
    // it does not remember, and only when there is none, any card.
    int Choose(const GameState& g) override;

private:
    CardMemory memory_;
    std::mt19937 engine_;
};
