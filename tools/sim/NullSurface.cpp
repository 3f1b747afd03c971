/*
 * Keeps only which cell each of the twelve slots shows and a virtual clock; Face_Up reads the
 * slots, the on* hooks let a caller watch shows, pumps and sleeps as they happen, and Quit_Game
 * throws GameQuit.
 */
#include "tools/sim/NullSurface.h"

#include <algorithm>

void NullSurface::Show_Piece(int, int, int cell, int slot) {
    // at() throws for a slot outside 0..11.
    slotCell_.at(static_cast<std::size_t>(slot)) = cell;
    if (onShow) onShow(cell);
}

void NullSurface::Hide_Piece(int slot) { slotCell_.at(static_cast<std::size_t>(slot)) = 0; }

void NullSurface::Hide_All_Slots() {
    // Slot 11 is left alone, as a deal leaves it.
    std::fill(slotCell_.begin(), slotCell_.end() - 1, 0);
}

void NullSurface::Pump_Events() {
    if (onPump) onPump();
}

void NullSurface::Sleep(int milliseconds) {
    nowMs_ += milliseconds;
    if (onSleep) onSleep(milliseconds);
}

void NullSurface::Quit_Game() { throw GameQuit{}; }

bool NullSurface::Face_Up(int cell) const {
    return cell != 0 && std::find(slotCell_.begin(), slotCell_.end(), cell) != slotCell_.end();
}
