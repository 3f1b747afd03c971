// A user who keeps in mind the last cards it saw that are still on the board, and plays what it knows well.
#pragma once

#include <cstdint>
#include <random>

#include "testkit/CardMemory.h"
#include "testkit/SimulatedUser.h"

class BoardMemoryUser final : public SimulatedUser {
public:
    // capacity: how many cards it keeps in mind, the ones face up in this turn
    // among them. A taken card is forgotten at once and frees its place; a card
    // seen again moves to the newest place. One at least as large as the board
    // is a perfect memory.
    BoardMemoryUser(int capacity, std::uint32_t seed) : memory_(capacity), engine_(seed) {}
    void Saw(const GameState& g, int cell) override;
    // With nothing turned yet, starts on a set it knows whole. Once a card is up,
    // turns the cards it knows of the face showing only when they complete the
    // set; otherwise, and when no set is known, turns a card it does not know,
    // and only when there is none, any card.
    int Choose(const GameState& g) override;

private:
    void Catch_Up(const GameState& g);
    // A remembered card of face on the board and not up in this turn, when the
    // ones remembered and the ones up together make the whole set; else 0.
    int Completing_Card(const GameState& g, int face, int up) const;

    CardMemory memory_;
    std::mt19937 engine_;
    int setsSeen_ = 0;  // sets taken when taken cards were last forgotten
};
