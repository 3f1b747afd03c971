// Draws the icon as a 2 x 2 board: two covered cards in the board's bevelled grey, two turned
// cards showing the same face, which is what the game is about.
#include "tools/faces/ProgramIcon.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>

#include "assets/FaceSymbols.h"
#include "assets/PixelMask.h"
#include "assets/Vga16.h"

namespace {

constexpr int kHeart = 5;

void Fill(QImage& img, int x, int y, int w, int h, QRgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) img.setPixel(i, j, c);
}

// Black frame, white top and left edges, grey bottom and right edges, silver middle; each edge `line` pixels wide.
void Covered_Card(QImage& img, int x, int y, int side, int line) {
    Fill(img, x, y, side, side, vga::Black);
    Fill(img, x + line, y + line, side - 2 * line, side - 2 * line, vga::Grey);
    Fill(img, x + line, y + line, side - 3 * line, side - 3 * line, vga::White);
    Fill(img, x + 2 * line, y + 2 * line, side - 4 * line, side - 4 * line, vga::Silver);
}

// A card of fewer than 15 pixels has no room for an outlined symbol: its heart fills the white, unoutlined.
void Turned_Card(QImage& img, int x, int y, int side, int line, QRgb colour) {
    Fill(img, x, y, side, side, vga::Black);
    Fill(img, x + line, y + line, side - 2 * line, side - 2 * line, vga::White);
    const bool outlined = side >= 15;
    const double margin = outlined ? side / 5.0 : line;
    const double symbolSide = side - 2 * margin;
    QTransform place;
    place.translate(x + margin, y + margin);
    place.scale(symbolSide, symbolSide);
    const QPainterPath symbol = place.map(Symbol_Path(kHeart));
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * line);
    const PixelMask fill(symbol, img.size());
    const PixelMask edge(symbol.united(stroker.createStroke(symbol)), img.size());
    for (int j = y + line; j < y + side - line; ++j) {
        for (int i = x + line; i < x + side - line; ++i) {
            if (fill.at(i, j))
                img.setPixel(i, j, colour);
            else if (!outlined)
                continue;
            else if (edge.at(i, j) || fill.at(i - 1, j) || fill.at(i + 1, j) || fill.at(i, j - 1) || fill.at(i, j + 1))
                img.setPixel(i, j, vga::Black);
        }
    }
}

}  // namespace

QImage Draw_Program_Icon(int side) {
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // One-pixel lines up to 48 pixels; above, lines and gap grow with the side, so a large icon is drawn
    // as boldly as a small one rather than as a thin sketch.
    const int line = std::max(1, side / 32);
    const int gap = side >= 48 ? std::max(2, side / 24) : 1;
    const int card = (side - gap) / 2;
    const int far = side - card;
    Turned_Card(img, 0, 0, card, line, vga::Red);
    Covered_Card(img, far, 0, card, line);
    Covered_Card(img, 0, far, card, line);
    Turned_Card(img, far, far, card, line, vga::Red);
    return vga::To_Indexed(img);
}
