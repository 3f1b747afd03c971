#include "ui/FieldLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "look/Geometry.h"

namespace {

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

// The extent of the room for the board and the status row along one side of the client area. The room a menu bar
// or a title wider than the board made at the smallest size stays beside the board there, as it always has; it is
// handed back pixel by pixel as the window grows, so that a window twice that surplus larger is all room.
int Room(int client, int smallest, int base) {
    const int surplus = std::max(0, smallest - base);
    const int grown = std::max(0, client - smallest);
    return std::max(base, client - std::max(0, surplus - grown));
}

// A rectangle of the actual size's status row, placed in a row that starts at stripTop and is scaled by `scale`.
// Its edges are scaled rather than its size, so that the row's last edge stays the strip's.
QRect Status_Rect(const QRect& base, int baseTop, int stripTop, double scale) {
    const int top = stripTop + Scaled(base.y() - baseTop, scale);
    const int bottom = stripTop + Scaled(base.y() + base.height() - baseTop, scale);
    const int left = Scaled(base.x(), scale);
    return QRect(left, top, Scaled(base.x() + base.width(), scale) - left, bottom - top);
}

// A bar keeps its margin from the row's right end, scaled: it stretches across the room's width.
QRect Bar_Rect(const QRect& base, int baseTop, int stripTop, double scale, int baseWidth, int roomWidth) {
    QRect r = Status_Rect(base, baseTop, stripTop, scale);
    r.setRight(roomWidth - 1 - Scaled(baseWidth - 1 - base.right(), scale));
    return r;
}

}  // namespace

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

FieldLayout Field_Layout(int rows, int cols, QSize client, QSize smallest) {
    const FieldLayout base = Field_Layout(rows, cols);
    const QSize full = client.expandedTo(smallest).expandedTo(base.client);
    const int roomWidth = Room(full.width(), smallest.width(), base.client.width());
    const int roomHeight = Room(full.height(), smallest.height(), base.client.height());

    FieldLayout f;
    f.client = full;
    f.statusScale = std::clamp(std::min(static_cast<double>(roomWidth) / base.client.width(),
                                        static_cast<double>(roomHeight) / base.client.height()),
                               1.0, kMostStatusScale);
    const int strip = Scaled(kStatusStripPixels, f.statusScale);
    const int border = 2 * kBoardBorderPixels;
    const int boardRoom = roomHeight - strip;
    f.cell = std::max(kCellPixels, std::min((roomWidth - border) / std::max(cols, 1),
                                            (boardRoom - border) / std::max(rows, 1)));
    const QSize board(cols * f.cell + border, rows * f.cell + border);
    f.board = QRect(QPoint(std::max(0, (roomWidth - board.width()) / 2), std::max(0, (boardRoom - board.height()) / 2)),
                    board);

    const int baseTop = base.board.height();
    const int stripTop = std::max(boardRoom, f.board.bottom() + 1);
    const double s = f.statusScale;
    const int baseWidth = base.client.width();
    f.humLab = Status_Rect(base.humLab, baseTop, stripTop, s);
    f.humCounter = Status_Rect(base.humCounter, baseTop, stripTop, s);
    f.humBar = Bar_Rect(base.humBar, baseTop, stripTop, s, baseWidth, roomWidth);
    f.pcLab = Status_Rect(base.pcLab, baseTop, stripTop, s);
    f.pcCounter = Status_Rect(base.pcCounter, baseTop, stripTop, s);
    f.pcBar = Bar_Rect(base.pcBar, baseTop, stripTop, s, baseWidth, roomWidth);
    return f;
}

QSize Client_For_Cell(int rows, int cols, int cell, QSize smallest) {
    const FieldLayout base = Field_Layout(rows, cols);
    const double scale = std::clamp(static_cast<double>(cell) / kCellPixels, 1.0, kMostStatusScale);
    QSize client(cols * cell + 2 * kBoardBorderPixels,
                 rows * cell + 2 * kBoardBorderPixels + Scaled(kStatusStripPixels, scale));
    client = client.expandedTo(smallest).expandedTo(base.client);
    // The status row's scale follows the room, which a menu bar's surplus may hold back: grow the side that is
    // short until the cells fit, a pixel at a time (a few pixels at most).
    for (int step = 0; step < 4096 && Field_Layout(rows, cols, client, smallest).cell < cell; ++step) {
        const int roomWidth = Room(client.width(), smallest.width(), base.client.width());
        if (roomWidth - 2 * kBoardBorderPixels < cols * cell) {
            client.rwidth() += 1;
        } else {
            client.rheight() += 1;
        }
    }
    return client;
}

int Largest_Cell_Within(int rows, int cols, QSize room, QSize smallest, int most) {
    // The client area grows with the cell, so the cells that fit run from the actual size up to a last one.
    int fits = kCellPixels;
    int beyond = std::max(most, kCellPixels) + 1;
    while (beyond - fits > 1) {
        const int cell = (fits + beyond) / 2;
        const QSize client = Client_For_Cell(rows, cols, cell, smallest);
        if (client.width() <= room.width() && client.height() <= room.height()) {
            fits = cell;
        } else {
            beyond = cell;
        }
    }
    return fits;
}

QRect Slot_Rect(int col, int row, QPoint inner, int cell) {
    // At 28 pixels this is the twips' place and size, 410 twips at (col x 420 - 380, row x 420 - 380) from the
    // board's outer corner: 27 pixels, one pixel into the cell.
    const int inset = std::max(1, static_cast<int>(std::lround(cell / static_cast<double>(kCellPixels))));
    return QRect(inner.x() + (col - 1) * cell + inset, inner.y() + (row - 1) * cell + inset, cell - inset,
                 cell - inset);
}

QRect Slot_Rect(int col, int row, const FieldLayout& layout) {
    return Slot_Rect(col, row, layout.board.topLeft() + QPoint(kBoardBorderPixels, kBoardBorderPixels), layout.cell);
}

QRect Slot_Rect(int col, int row) {
    return Slot_Rect(col, row, QPoint(kBoardBorderPixels, kBoardBorderPixels), kCellPixels);
}
