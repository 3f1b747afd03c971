/*
 * Keeps a bounded recency list of seen cells beside a by-cell face table, which Fit must size
 * before Saw indexes it.
 */
#include "testkit/CardMemory.h"

#include <algorithm>

bool CardMemory::Fit(int cells) {
    const auto size = static_cast<std::size_t>(cells) + 1;
    if (faceOf_.size() == size) return false;
    faceOf_.assign(size, 0);
    cells_.clear();
    return true;
}

void CardMemory::Saw(int cell, std::int16_t face) {
    // A held cell is moved rather than added again, so each cell appears once.
    if (Face_Of(cell) != 0) cells_.erase(std::find(cells_.begin(), cells_.end(), cell));
    cells_.push_back(cell);
    faceOf_[static_cast<std::size_t>(cell)] = face;
    if (static_cast<int>(cells_.size()) > capacity_) {
        faceOf_[static_cast<std::size_t>(cells_.front())] = 0;
        cells_.pop_front();
    }
}
