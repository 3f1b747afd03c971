// How a cell of the board looks on the screen, for the tools that read the board off a screen or a screenshot.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace cell_looks {

constexpr int kCell = 28;
constexpr std::uint32_t kBackground = 0xC0C0C0;  // the board's face colour, inside every cell look
constexpr std::uint32_t kTakenFrame = 0xBEBEBE;  // the taken look's grey, where the covered look is white

// A cell of another size draws the actual size's picture with each of its pixels grown to a block: the middle of
// the block that pixel p (0..27 across the cell) became, in a cell of `cell` pixels.
constexpr int Scaled(int p, int cell) { return (2 * p + 1) * cell / (2 * kCell); }

// Picture: anything with Pixel(x, y) giving 0xRRGGBB, its (0, 0) the board's inner top-left corner.
// Faces are pictures on white; every look of the board leaves the middle of a cell in the background colour.
// Returns f for a face, t for a taken cell, c for a covered one. Cells are `cell` pixels.
template <class Picture>
char Cell_State(const Picture& picture, int col, int row, int cell = kCell) {
    const int x0 = (col - 1) * cell;
    const int y0 = (row - 1) * cell;
    const int from = Scaled(6, cell);
    const int to = Scaled(22, cell);
    int other = 0;
    for (int y = from; y < to; ++y) {
        for (int x = from; x < to; ++x) other += picture.Pixel(x0 + x, y0 + y) != kBackground;
    }
    // Half the middle's pixels, at any size.
    if (2 * other > (to - from) * (to - from)) return 'f';
    return picture.Pixel(x0 + Scaled(1, cell), y0 + Scaled(14, cell)) == kTakenFrame ? 't' : 'c';
}

// The middle of the cell, where the keyboard's ring never reaches: FNV-1a over its pixels.
template <class Picture>
std::uint32_t Face_Hash(const Picture& picture, int col, int row, int cell = kCell) {
    const int from = Scaled(6, cell);
    const int to = Scaled(22, cell);
    std::uint32_t hash = 2166136261u;
    for (int y = from; y < to; ++y) {
        for (int x = from; x < to; ++x) {
            hash = (hash ^ picture.Pixel((col - 1) * cell + x, (row - 1) * cell + y)) * 16777619u;
        }
    }
    return hash;
}

// One row of the board as the tools print it: a letter per cell ("cells"), or the same letters apart with each
// face's f followed by its hash ("faces"), so that two cards showing one face read alike.
template <class Picture>
std::string Row_Text(const Picture& picture, int row, int cols, bool withFaces, int cell = kCell) {
    std::string line;
    for (int col = 1; col <= cols; ++col) {
        const char state = Cell_State(picture, col, row, cell);
        if (!withFaces) {
            line += state;
            continue;
        }
        char token[16];
        if (state == 'f') {
            std::snprintf(token, sizeof token, "f%08x", static_cast<unsigned>(Face_Hash(picture, col, row, cell)));
        } else {
            std::snprintf(token, sizeof token, "%c", state);
        }
        if (col > 1) line += ' ';
        line += token;
    }
    return line;
}

}  // namespace cell_looks
