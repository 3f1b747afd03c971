#include "opponent/CarefulChoice.h"

#include "core/Board.h"
#include "core/GameState.h"
#include "core/Picks.h"
#include "core/RandomSource.h"

namespace {

bool Held(const RecallTable& PCRecall, const GameState& g, int cell) {
    for (int i = 1; i <= g.RecallSize && PCRecall[i].Cell != 0; ++i) {
        if (PCRecall[i].Cell == cell) return true;
    }
    return false;
}

bool Can_Turn(const GameState& g, int cell) { return cell != 0 && Is_On_Board(g, cell) && !Is_Picked(g, cell); }

int Cards_Up(const GameState& g) {
    int up = 0;
    while (up < g.Equals && g.Picks[up + 1].Cell != 0) ++up;
    return up;
}

}  // namespace

int Careful_Card(const GameState& g, const RecallTable& PCRecall, RandomSource& random) {
    const int up = Cards_Up(g);
    // Picks stand in face order, so the cards up show one face when the first and the last agree.
    if (up > 0 && g.Picks[1].Face == g.Picks[up].Face) {
        for (int i = 1; i <= g.RecallSize && PCRecall[i].Cell != 0; ++i) {
            if (PCRecall[i].Face == g.Picks[1].Face && Can_Turn(g, PCRecall[i].Cell)) return PCRecall[i].Cell;
        }
    }
    bool unknownLeft = false;
    for (int c = 1; c <= g.CellCount && !unknownLeft; ++c) unknownLeft = Can_Turn(g, c) && !Held(PCRecall, g, c);
    const auto suits = [&](int c) { return Can_Turn(g, c) && !(unknownLeft && Held(PCRecall, g, c)); };
    int r = Draw_Cell(random, g.CellCount);
    while (!suits(r)) r = Draw_Cell(random, g.CellCount);
    return r;
}

bool Holds_A_Whole_Set(const RecallTable& PCRecall, const GameState& g) {
    // Find_Known_Set gives a complete run or the first empty entry (or none); only a run has a face.
    const int k = Find_Known_Set(PCRecall, g);
    return k != kNoKnownSet && PCRecall[k].Face != 0;
}
