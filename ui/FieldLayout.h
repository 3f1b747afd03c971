// Where the main window's parts go for a board of rows x cols: pixels of the window's client area, at the actual
// size the game was laid out for and at any larger size the window is given.
#pragma once

#include <QRect>
#include <QSize>

// One cell is drawn every 420 twips, exactly 28 pixels at the actual size; the hit test divides the board
// picture's inner area by Cols and Rows, so that area is held at whole cells and presses, drawn cells and
// face-up slots agree on any board, at any cell size.
inline constexpr int kCellPixels = 28;
// The board picture's sunken border on each side, the same at every cell size.
inline constexpr int kBoardBorderPixels = 2;
// The 650-twip strip below the board for the status row, rounded up to whole
// pixels: 43 would cut the lower progress bar, whose bottom lies 715 twips
// below the board's inner area.
inline constexpr int kStatusStripPixels = 44;
// The status row grows with the window up to this factor: its text stays readable across a room without turning
// into a banner.
inline constexpr double kMostStatusScale = 2.0;

struct FieldLayout {
    QSize client;      // the whole client area
    QRect board;       // the board picture, border included
    QRect humLab;      // "You:"
    QRect humCounter;  // the user's sets
    QRect humBar;      // the user's progress
    QRect pcLab;       // "Me:"
    QRect pcCounter;   // the computer's sets
    QRect pcBar;       // the computer's progress
    int cell = kCellPixels;    // one cell's side
    double statusScale = 1.0;  // the status row's size against the actual size's, 1..kMostStatusScale
};

// The actual size. The status row's tops follow the window height h = rows x 420 + 1380 twips the game was laid
// out for, its bars' width the width w = cols x 420 + 165.
FieldLayout Field_Layout(int rows, int cols);

// The parts in a client area of this size, which is at least `smallest`: the actual size's client area, or wider
// or taller where the menu bar or the title asks for more room than the board. The board takes square cells of the
// largest whole-pixel side that fits (never below the actual size's), centred in the room; the status row spans the
// room's width at its foot, its height and text grown with the room up to kMostStatusScale. In a client area of
// exactly `smallest` every part lies where Field_Layout puts it, and so does the room a larger menu bar made: that
// room is handed to the board as the window grows, so nothing jumps.
FieldLayout Field_Layout(int rows, int cols, QSize client, QSize smallest);

// The smallest client area, at least `smallest`, whose layout gives cells of `cell` pixels.
QSize Client_For_Cell(int rows, int cols, int cell, QSize smallest);

// The largest cell, at least the actual size's and at most `most`, whose client area (as Client_For_Cell) fits
// within `room`.
int Largest_Cell_Within(int rows, int cols, QSize room, QSize smallest, int most);

// Face-up slot over column col, row row (1-based), in the client area of this layout. At the actual size it is
// 410 x 410 twips at (col x 420 - 380, row x 420 - 380) twips; at other sizes it keeps the same place in its cell,
// a pixel in from its top-left corner for every 28 pixels of the cell, and reaches the cell's far edges.
QRect Slot_Rect(int col, int row, const FieldLayout& layout);
// The same for a board whose inner area starts at `inner` with cells of `cell` pixels.
QRect Slot_Rect(int col, int row, QPoint inner, int cell);
// The actual size's slot, for a board at the client's origin.
QRect Slot_Rect(int col, int row);
