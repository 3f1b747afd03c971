// The computer player: its bounded memory of the cards it has seen, and its turns.
#pragma once

#include "core/Opponent.h"
#include "opponent/PCRecall.h"
#include "opponent/PCStrategy.h"

class PCPlayer final : public Opponent {
public:
    void New_Deal(const GameState& g) override;
    void Human_Card_Turned(const GameState& g, int cell) override;
    void Human_Set_Taken(const GameState& g, int cell) override;
    TurnEnd Play_Turn(Game& game) override;

    // Created anew for every deal, one entry per cell.
    RecallTable PCRecall;
    // How it chooses its cards in this game: set by every deal from the level (PC_Strategy_For).
    PCStrategy Strategy = PCStrategy::KnownSetOrRandom;
};
