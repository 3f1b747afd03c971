// Draws the icon as a 2 x 2 board: two covered cards in the board's bevelled grey, two turned
// cards showing the same face, which is what the game is about.
#include "tools/ProgramIcon.h"

#include <QPainterPathStroker>
#include <QTransform>

#include "tools/FaceSymbols.h"
#include "tools/PixelMask.h"
#include "tools/Vga16.h"

namespace {

constexpr int kHeart = 5;

void Fill(QImage& img, int x, int y, int w, int h, QRgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) img.setPixel(i, j, c);
}

// Black frame, white top and left edges, grey bottom and right edges, silver middle.
void Covered_Card(QImage& img, int x, int y, int side) {
    Fill(img, x, y, side, side, vga::Black);
    Fill(img, x + 1, y + 1, side - 2, side - 2, vga::Grey);
    Fill(img, x + 1, y + 1, side - 3, side - 3, vga::White);
    Fill(img, x + 2, y + 2, side - 4, side - 4, vga::Silver);
}

void Turned_Card(QImage& img, int x, int y, int side, QRgb colour) {
    Fill(img, x, y, side, side, vga::Black);
    Fill(img, x + 1, y + 1, side - 2, side - 2, vga::White);
    const double margin = side / 5.0;
    const double symbolSide = side - 2 * margin;
    QTransform place;
    place.translate(x + margin, y + margin);
    place.scale(symbolSide, symbolSide);
    const QPainterPath symbol = place.map(Symbol_Path(kHeart));
    QPainterPathStroker stroker;
    stroker.setWidth(2.0);
    const PixelMask fill(symbol, img.size());
    const PixelMask edge(symbol.united(stroker.createStroke(symbol)), img.size());
    for (int j = y + 1; j < y + side - 1; ++j) {
        for (int i = x + 1; i < x + side - 1; ++i) {
            if (fill.at(i, j))
                img.setPixel(i, j, colour);
            else if (edge.at(i, j) || fill.at(i - 1, j) || fill.at(i + 1, j) || fill.at(i, j - 1) || fill.at(i, j + 1))
                img.setPixel(i, j, vga::Black);
        }
    }
}

}  // namespace

QImage Draw_Program_Icon(int side) {
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const int gap = side >= 48 ? 2 : 1;
    const int card = (side - gap) / 2;
    const int far = side - card;
    Turned_Card(img, 0, 0, card, vga::Red);
    Covered_Card(img, far, 0, card);
    Covered_Card(img, 0, far, card);
    Turned_Card(img, far, far, card, vga::Red);
    return vga::To_Indexed(img);
}
