// The computer player as the game's rules meet it: it sees the user's cards and plays turns of its own.
#pragma once

#include "core/TurnEnd.h"

struct Game;
struct GameState;

class Opponent {
public:
    virtual ~Opponent() = default;

    // A new deal: the memory of the last game is gone.
    virtual void New_Deal(const GameState& g) = 0;
    // The user turns the card of cell, before it is shown.
    virtual void Human_Card_Turned(const GameState& g, int cell) = 0;
    // The user has just taken the set of the face of cell; its cards are still on the board.
    virtual void Human_Set_Taken(const GameState& g, int cell) = 0;
    // One turn of the computer's, without the turns a set earns it. Ends with the default pointer.
    virtual TurnEnd Play_Turn(Game& game) = 0;
};
