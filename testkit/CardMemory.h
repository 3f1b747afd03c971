// What a simulated user holds in mind: the faces of the last cards it saw, up to a capacity, oldest first.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

class CardMemory {
public:
    // capacity: how many cards it holds; one at least as large as the board never forgets.
    explicit CardMemory(int capacity) : capacity_(capacity) {}

    // Sizes the memory for a board of cells cards, emptying it when the board
    // changes. Returns whether it was emptied.
    bool Fit(int cells);
    // Holds cell as the newest card, moving it there if already held; past the
    // capacity the oldest card is forgotten.
    void Saw(int cell, std::int16_t face);
    // Forgets every held card for which forget(cell) is true.
    template <class Forget>
    void Forget_If(Forget forget) {
        std::erase_if(cells_, [&](int c) {
            if (!forget(c)) return false;
            faceOf_[static_cast<std::size_t>(c)] = 0;
            return true;
        });
    }
    // The face held for cell; 0 when the cell is not held.
    std::int16_t Face_Of(int cell) const { return faceOf_[static_cast<std::size_t>(cell)]; }
    const std::deque<int>& Cells() const { return cells_; }  // oldest first, each once

private:
    int capacity_;
    std::deque<int> cells_;
    std::vector<std::int16_t> faceOf_;  // by cell
};
