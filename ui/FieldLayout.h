// Where the main window's parts go for a board of rows x cols: pixels of the window's client area.
#pragma once

#include <QRect>
#include <QSize>

// One cell is drawn every 420 twips, exactly 28 pixels; the hit test divides
// the board picture's inner area by Cols and Rows, so that area is held at
// whole cells and presses, drawn cells and face-up slots agree on any board.
inline constexpr int kCellPixels = 28;
// The board picture's sunken border on each side.
inline constexpr int kBoardBorderPixels = 2;
// The 650-twip strip below the board for the status row, rounded up to whole
// pixels: 43 would cut the lower progress bar, whose bottom lies 715 twips
// below the board's inner area.
inline constexpr int kStatusStripPixels = 44;

struct FieldLayout {
    QSize client;      // the whole client area
    QRect board;       // the board picture, border included
    QRect humLab;      // "You:"
    QRect humCounter;  // the user's sets
    QRect humBar;      // the user's progress
    QRect pcLab;       // "Me:"
    QRect pcCounter;   // the computer's sets
    QRect pcBar;       // the computer's progress
};

// The status row's tops follow the window height h = rows x 420 + 1380 twips
// the game was laid out for, its bars' width the width w = cols x 420 + 165.
FieldLayout Field_Layout(int rows, int cols);

// Face-up slot over column col, row row (1-based): 410 x 410 twips at
// (col x 420 - 380, row x 420 - 380) twips of the client area.
QRect Slot_Rect(int col, int row);
