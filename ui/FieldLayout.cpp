#include "ui/FieldLayout.h"

#include <cstdint>

#include "look/Geometry.h"

FieldLayout Field_Layout(int rows, int cols) {
    // 16-bit sizes as the game computes them; every level's board fits.
    const int w = static_cast<std::int16_t>(cols * 420 + 165);
    const int h = static_cast<std::int16_t>(rows * 420 + 1380);

    FieldLayout f;
    f.board = QRect(0, 0, cols * kCellPixels + 2 * kBoardBorderPixels, rows * kCellPixels + 2 * kBoardBorderPixels);
    f.client = QSize(f.board.width(), f.board.height() + kStatusStripPixels);
    f.humLab = Twips_Rect(60, h - 1200, 495, 195);
    f.humCounter = Twips_Rect(500, h - 1200, 375, 225);
    f.humBar = Twips_Rect(900, h - 1270, w - 1000, 315);
    f.pcLab = Twips_Rect(60, h - 900, 495, 195);
    f.pcCounter = Twips_Rect(500, h - 900, 375, 195);
    f.pcBar = Twips_Rect(900, h - 970, w - 1000, 315);
    return f;
}

QRect Slot_Rect(int col, int row) {
    const auto left = static_cast<std::int16_t>(col * 420 - 380);
    const auto top = static_cast<std::int16_t>(row * 420 - 380);
    return Twips_Rect(left, top, 410, 410);
}
