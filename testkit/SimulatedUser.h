// A stand-in for the person at the board: sees the cards that are shown and chooses the next press.
#pragma once

struct GameState;

class SimulatedUser {
public:
    virtual ~SimulatedUser() = default;
    // A card has just been shown face up, by either player.
    virtual void Saw(const GameState& g, int cell) = 0;
    // The cell to press next: on the board and not face up in this turn.
    virtual int Choose(const GameState& g) = 0;
};
