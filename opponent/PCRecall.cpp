#include "opponent/PCRecall.h"

#include <limits>
#include <utility>

#include "core/GameState.h"

namespace {

// First entry holding face, or 0 when none does.
int First_Of_Face(const RecallTable& PCRecall, const GameState& g, int face) {
    for (int i = 1; i <= g.CellCount; ++i) {
        if (PCRecall[i].Face == face) return i;
    }
    return 0;
}

// The removal shared by both players' sets: entries from `first` on move down
// by Equals places, and from RecallSize - Equals on everything is cleared.
// The bound is strict on purpose: entry RecallSize is never moved down.
void Remove_Set_From(RecallTable& PCRecall, const GameState& g, int first) {
    if (first == 0) return;
    const int recall = g.RecallSize;
    const int equals = g.Equals;
    for (int j = first; j <= recall; ++j) {
        if (j < recall - equals) {
            PCRecall[j] = PCRecall[j + equals];
        } else {
            PCRecall[j] = Piece{};
        }
    }
}

}  // namespace

void Clear_PC_Recall(RecallTable& PCRecall, const GameState& g) {
    for (int i = 1; i <= g.RecallSize; ++i) {
        PCRecall[i] = Piece{};
    }
}

void Remember_Piece(RecallTable& PCRecall, const GameState& g, int cell) {
    auto& recall = PCRecall;
    const int size = g.RecallSize;
    Piece carried = Recall_Entry(g.Board[cell], g.TurnNo);

    if (recall[size].Face != 0) {
        // Start above every stamp there can be, so that the oldest entry is
        // found however long the game has run.
        std::int32_t oldest = std::numeric_limits<std::int32_t>::max();
        for (int i = 1; i <= size; ++i) {
            const std::int32_t stamp = Stamp_Of(recall[i]);
            if (stamp != 0 && stamp < oldest) oldest = stamp;
        }
        // Removes the first oldest entry: once it is gone, each later step
        // meets the entry just emptied and pulls the next one down.
        for (int i = 1; i < size; ++i) {
            if (Stamp_Of(recall[i]) == oldest || recall[i].Cell == 0) {
                recall[i] = recall[i + 1];
                recall[i + 1] = Piece{};
            }
        }
    }

    int i = 1;
    while (recall[i].Face != 0 && i < size) {
        if (recall[i].Cell == carried.Cell) return;
        if (carried.Face < recall[i].Face) std::swap(carried, recall[i]);
        ++i;
    }
    recall[i] = carried;
}

int Find_Known_Set(const RecallTable& PCRecall, const GameState& g) {
    const int last = g.CellCount;
    for (int q = 1; q + g.Equals - 1 <= last; ++q) {
        if (PCRecall[q].Face == PCRecall[q + g.Equals - 1].Face) return q;
    }
    return kNoKnownSet;
}

void Forget_Human_Set(RecallTable& PCRecall, const GameState& g, int cell) {
    Remove_Set_From(PCRecall, g, First_Of_Face(PCRecall, g, g.Board[cell].Face));
}

void Forget_PC_Set(RecallTable& PCRecall, const GameState& g, int k) {
    Remove_Set_From(PCRecall, g, First_Of_Face(PCRecall, g, PCRecall[k].Face));
}
