#include "opponent/PCPlayer.h"

#include "core/GameState.h"
#include "opponent/PCTurn.h"

void PCPlayer::New_Deal(const GameState& g) {
    PCRecall.assign(static_cast<std::size_t>(g.CellCount) + 1, Piece{});
    Clear_PC_Recall(PCRecall, g);
    Strategy = PC_Strategy_For(g);
}

void PCPlayer::Human_Card_Turned(const GameState& g, int cell) {
    // The turn's own look into the recall. It stops before entry RecallSize, so
    // a card held there is remembered again, which Remember_Piece copes with.
    for (int i = 1; PCRecall[i].Cell != 0 && i < g.RecallSize; ++i) {
        if (PCRecall[i].Cell == cell) return;
    }
    Remember_Piece(PCRecall, g, cell);
}

void PCPlayer::Human_Set_Taken(const GameState& g, int cell) { Forget_Human_Set(PCRecall, g, cell); }

TurnEnd PCPlayer::Play_Turn(Game& game) { return PC_Turn(game, PCRecall, Strategy); }
