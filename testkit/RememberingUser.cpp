/*
 * Plays from a CardMemory that Saw and Choose both refit to the board first, so a new board
 * empties it. Choose looks for a remembered match of the card up, else a remembered complete set,
 * else draws an unremembered pressable card, and only then any card.
 */
#include "testkit/RememberingUser.h"

#include <vector>

#include "core/Board.h"
#include "core/FaceImages.h"
#include "core/GameState.h"
#include "testkit/PressableCells.h"

void RememberingUser::Saw(const GameState& g, int cell) {
    memory_.Fit(g.CellCount);
    memory_.Saw(cell, g.Board[cell].Face);
}

int RememberingUser::Choose(const GameState& g) {
    memory_.Fit(g.CellCount);
    const int firstUp = g.Picks[1].Cell;
    if (firstUp != 0) {
        const auto face = g.Board[firstUp].Face;
        for (int c : memory_.Cells()) {
            if (memory_.Face_Of(c) == face && Is_Pressable(g, c)) return c;
        }
    } else {
        // Faces are the image numbers, so a small table counts them.
        std::vector<int> known(kFaceImageCount + 1, 0);
        for (int c : memory_.Cells()) {
            // known counts remembered on-board cards by face; reaching Equals, such as the second
            // of a pair at Equals 2, starts that set from its oldest remembered card.
            if (Is_On_Board(g, c) && ++known[memory_.Face_Of(c)] == g.Equals) {
                for (int first : memory_.Cells()) {
                    if (memory_.Face_Of(first) == memory_.Face_Of(c) && Is_On_Board(g, first)) return first;
                }
            }
        }
    }
    const int unknown = Draw_Pressable(g, engine_, [this](int c) { return memory_.Face_Of(c) == 0; });
    return unknown != 0 ? unknown : Draw_Pressable(g, engine_, [](int) { return true; });
}
