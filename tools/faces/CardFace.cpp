// Card faces: a white card with a grey rim and one black-edged symbol in the middle.
#include "tools/faces/CardFace.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <array>
#include <stdexcept>

#include "tools/faces/FaceSymbols.h"
#include "tools/faces/PixelMask.h"
#include "tools/faces/Vga16.h"

namespace {

// Hues far apart on white and from each other; yellow stays visible through its black edge.
constexpr std::array<QRgb, 5> kFaceColours{vga::Red, vga::Blue, vga::Green, vga::Yellow, vga::Fuchsia};
// What people call them, in the same order.
constexpr std::array<const char*, 5> kColourNames{"red", "blue", "green", "yellow", "magenta"};

// The card is 27 pixels square at 1x: that is what a 410-twip slot shows of a face, so the
// 28th row and column are left in the slot's own grey and a cut-off face looks the same.
constexpr int kCardSide = 27;
constexpr int kSymbolSide = 21;

}  // namespace

FaceDesign Face_Design(int image) {
    if (image < 1 || image > kCardFaceCount) throw std::out_of_range("no such face");
    // 11 and 5 are coprime, so (k mod 11, k mod 5) runs through all 55 pairs once.
    const int k = image - 1;
    return {k % kSymbolCount, kFaceColours[static_cast<size_t>(k % kFaceColours.size())]};
}

QString Face_Name(int image) {
    const int k = image - 1;
    Face_Design(image);  // the range check
    return QStringLiteral("%1 %2").arg(QLatin1String(kColourNames[static_cast<size_t>(k % kColourNames.size())]),
                                       Symbol_Name(k % kSymbolCount));
}

QSize Face_Size(int image, int scale) {
    const int side = (image == 11 ? 27 : 28) * scale;
    return {side, side};
}

QImage Draw_Card_Face(int image, int scale) {
    const FaceDesign design = Face_Design(image);
    const QSize size = Face_Size(image, scale);
    const int s = scale;
    const double card = kCardSide * s;

    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, card, card), 2.5 * s, 2.5 * s);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(s, s, card - 2 * s, card - 2 * s), 1.5 * s, 1.5 * s);

    const double side = kSymbolSide * s;
    const double offset = (card - side) / 2;
    QTransform place;
    place.translate(offset, offset);
    place.scale(side, side);
    const QPainterPath symbol = place.map(Symbol_Path(design.symbol));
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * s);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath edged = symbol.united(stroker.createStroke(symbol));

    const PixelMask cardMask(outer, size);
    const PixelMask whiteMask(inner, size);
    const PixelMask fillMask(symbol, size);
    const PixelMask edgeMask(edged, size);

    QImage painted(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            QRgb c = vga::Silver;
            if (cardMask.at(x, y)) c = whiteMask.at(x, y) ? vga::White : vga::Grey;
            if (fillMask.at(x, y)) {
                c = design.colour;
            } else if (edgeMask.at(x, y) || fillMask.at(x - 1, y) || fillMask.at(x + 1, y) ||
                       fillMask.at(x, y - 1) || fillMask.at(x, y + 1)) {
                // The edge never lets the fill touch the white card side by side.
                c = vga::Black;
            }
            painted.setPixel(x, y, c);
        }
    }
    return vga::To_Indexed(painted);
}
