#include "testkit/BoardMemoryUser.h"

#include <vector>

#include "core/Board.h"
#include "core/FaceImages.h"
#include "core/GameState.h"
#include "testkit/PressableCells.h"

// A person sees a set leave the board and stops holding its cards in mind. Cards
// leave only with a set, so the count of sets says when to look.
void BoardMemoryUser::Catch_Up(const GameState& g) {
    if (memory_.Fit(g.CellCount)) setsSeen_ = 0;
    const int sets = g.HumSets + g.PCSets;
    if (sets == setsSeen_) return;
    setsSeen_ = sets;
    memory_.Forget_If([&g](int c) { return !Is_On_Board(g, c); });
}

void BoardMemoryUser::Saw(const GameState& g, int cell) {
    Catch_Up(g);
    memory_.Saw(cell, g.Board[cell].Face);
}

int BoardMemoryUser::Completing_Card(const GameState& g, int face, int up) const {
    int known = up;
    int card = 0;
    for (int c : memory_.Cells()) {
        if (memory_.Face_Of(c) != face || !Is_Pressable(g, c)) continue;
        ++known;
        card = c;
    }
    return known == g.Equals ? card : 0;
}

int BoardMemoryUser::Choose(const GameState& g) {
    Catch_Up(g);
    int up = 0;
    while (up < g.Equals && g.Picks[up + 1].Cell != 0) ++up;
    if (up == 0) {
        // Faces are the image numbers, so a small table counts them. Every card
        // held is on the board, so a face held Equals times is a whole set.
        std::vector<int> known(kFaceImageCount + 1, 0);
        for (int c : memory_.Cells()) {
            if (++known[memory_.Face_Of(c)] == g.Equals) return c;
        }
    } else if (g.Picks[1].Face == g.Picks[up].Face) {
        // Picks stand in face order, so the turn still shows one face when its first and last cards agree.
        if (const int card = Completing_Card(g, g.Picks[1].Face, up)) return card;
    }
    const int unknown = Draw_Pressable(g, engine_, [this](int c) { return memory_.Face_Of(c) == 0; });
    return unknown != 0 ? unknown : Draw_Pressable(g, engine_, [](int) { return true; });
}
