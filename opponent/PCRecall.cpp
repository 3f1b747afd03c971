#include "opponent/PCRecall.h"

#include "core/GameState.h"

void Clear_PC_Recall(GameState& g) {
    for (int i = 1; i <= g.RecallSize; ++i) {
        g.PCRecall[i] = Piece{};
    }
}
