/*
 * Keeps a bounded memory of seen cells: memory_ lists them oldest first and faceOf_ holds their
 * faces, and both are reset when the cell count changes; Saw feeds them and Choose reads them to
 * finish a started face or open a known set.
 */
#include "tools/sim/RememberingUser.h"

#include <algorithm>
#include <vector>

#include "core/FaceImages.h"
#include "core/GameState.h"
#include "tools/sim/PressableCells.h"

void RememberingUser::Fit(const GameState& g) {
    const auto cells = static_cast<std::size_t>(g.CellCount) + 1;
    // Cells are numbered from 1, hence the extra entry; a changed cell count discards all memory.
    if (faceOf_.size() != cells) {
        faceOf_.assign(cells, 0);
        memory_.clear();
    }
}

void RememberingUser::Saw(const GameState& g, int cell) {
    Fit(g);
    // A card seen again leaves its old place, so it is kept once and counts as newest.
    if (faceOf_[cell] != 0) {
        memory_.erase(std::find(memory_.begin(), memory_.end(), cell));
    }
    memory_.push_back(cell);
    faceOf_[cell] = g.Board[cell].Face;
    if (static_cast<int>(memory_.size()) > capacity_) {
        faceOf_[memory_.front()] = 0;
        memory_.pop_front();
    }
}


int RememberingUser::Choose(const GameState& g) {
    Fit(g);
    const int firstUp = g.Picks[1].Cell;
    if (firstUp != 0) {
        const auto face = g.Board[firstUp].Face;
        for (int c : memory_) {
            if (faceOf_[c] == face && Is_Pressable(g, c)) return c;
        }
    } else {
        // Faces are the image numbers, so a small table counts them.
        std::vector<int> known(kFaceImageCount + 1, 0);
        for (int c : memory_) {
            // Once Equals unmarked remembered cards share a face, the whole set is known, and the
            // oldest of them is turned first.
            if (g.Board[c].Mark == 0 && ++known[faceOf_[c]] == g.Equals) {
                for (int first : memory_) {
                    if (faceOf_[first] == faceOf_[c] && g.Board[first].Mark == 0) return first;
                }
            }
        }
    }
    const int unknown = Draw_Pressable(g, engine_, [this](int c) { return faceOf_[c] == 0; });
    return unknown != 0 ? unknown : Draw_Pressable(g, engine_, [](int) { return true; });
}
