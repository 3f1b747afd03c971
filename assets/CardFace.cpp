// Card faces: a white card with a grey rim and one black-edged symbol in the middle, filled in the colour's own way.
#include "assets/CardFace.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "assets/FaceSymbols.h"
#include "assets/PixelMask.h"
#include "assets/Vga16.h"

namespace {

struct FaceColour {
    QRgb colour;
    const char* name;  // what people call it
    FaceFill fill;
};

// Hues far apart on white and from each other, each with a fill of its own: red and green look alike to the
// red-green colour blind and in grey, blue and magenta to the red-green colour blind, yellow and white in grey,
// so each of them must be told by its fill. Yellow is striped with black, as it hardly shows against white in grey.
constexpr std::array<FaceColour, 5> kFaceColours{{
    {vga::Red, "red", FaceFill::Solid},
    {vga::Blue, "blue", FaceFill::Hollow},
    {vga::Green, "green", FaceFill::Half},
    {vga::Yellow, "yellow", FaceFill::Striped},
    {vga::Fuchsia, "magenta", FaceFill::Checked},
}};

// The card is 27 pixels square at 1x: that is what a 410-twip slot shows of a face, so the
// 28th row and column are left in the slot's own grey and a cut-off face looks the same.
constexpr int kCardSide = 27;
constexpr int kSymbolSide = 21;

const FaceColour& Colour_Of(int image) {
    if (image < 1 || image > kCardFaceCount) throw std::out_of_range("no such face");
    return kFaceColours[static_cast<size_t>((image - 1) % kFaceColours.size())];
}

// Whole pixels for a length given at 1x: patterns keep whole-pixel steps at every ratio, so they stay crisp.
int Pixels(double length, double scale) { return std::max(1, static_cast<int>(std::lround(length * scale))); }

// The first row of the lower half of a shape's pixels: a half-filled triangle is half full, not filled to
// half its height.
int Halving_Row(const PixelMask& shape) {
    const QSize size = shape.size();
    std::vector<int> rows(static_cast<size_t>(size.height()), 0);
    int total = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) rows[static_cast<size_t>(y)] += shape.at(x, y) ? 1 : 0;
        total += rows[static_cast<size_t>(y)];
    }
    int above = 0;
    for (int y = 0; y < size.height(); ++y) {
        if (2 * (above + rows[static_cast<size_t>(y)]) > total) return y;
        above += rows[static_cast<size_t>(y)];
    }
    return size.height();
}

// The colour of a pixel inside the symbol. `inner` is the symbol less a band along its edge, `middle` the first
// row of its lower half.
QRgb Fill_Pixel(const FaceColour& face, int x, int y, double scale, const PixelMask& inner, int middle) {
    switch (face.fill) {
    case FaceFill::Solid:
        return face.colour;
    case FaceFill::Hollow:
        return inner.at(x, y) ? vga::White : face.colour;
    case FaceFill::Half:
        return y >= middle ? face.colour : vga::White;
    case FaceFill::Striped: {  // bands rising to the right
        const int band = Pixels(2, scale);
        return ((x + y) / band) % 2 == 0 ? face.colour : vga::Black;
    }
    case FaceFill::Checked: {
        const int square = Pixels(3, scale);
        return ((x / square) + (y / square)) % 2 == 0 ? face.colour : vga::White;
    }
    }
    return face.colour;
}

}  // namespace

FaceDesign Face_Design(int image) {
    const FaceColour& colour = Colour_Of(image);
    // 11 and 5 are coprime, so (k mod 11, k mod 5) runs through all 55 pairs once.
    return {(image - 1) % kSymbolCount, colour.colour, colour.fill};
}

QString Card_Face_Name(int image) {
    const FaceColour& colour = Colour_Of(image);
    const QString symbol = Symbol_Name(Face_Design(image).symbol);
    return QStringLiteral("%1 %2").arg(QLatin1String(colour.name), symbol);
}

QSize Face_Size(int image, double scale) {
    // The small tolerance keeps 28 x 1.25 at 35 pixels whatever the rounding of the product.
    const int side = static_cast<int>(std::ceil((image == 11 ? 27 : 28) * scale - 1e-6));
    return {side, side};
}

QImage Draw_Card_Face(int image, double scale) {
    const FaceDesign design = Face_Design(image);
    const FaceColour& colour = Colour_Of(image);
    const QSize size = Face_Size(image, scale);
    const double s = scale;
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
    // A hollow symbol keeps a band of its colour inside the black edge, a pixel wide at 1x, so that even the
    // narrow arms of the lightning bolt stay open inside.
    QPainterPathStroker band;
    band.setWidth(2.0 * s);
    band.setJoinStyle(Qt::MiterJoin);
    const QPainterPath hollow = symbol.subtracted(band.createStroke(symbol));

    const PixelMask cardMask(outer, size);
    const PixelMask whiteMask(inner, size);
    const PixelMask fillMask(symbol, size);
    const PixelMask edgeMask(edged, size);
    const PixelMask hollowMask(hollow, size);
    const int middle = Halving_Row(fillMask);

    QImage painted(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            QRgb c = vga::Silver;
            if (cardMask.at(x, y)) c = whiteMask.at(x, y) ? vga::White : vga::Grey;
            if (fillMask.at(x, y)) {
                c = Fill_Pixel(colour, x, y, s, hollowMask, middle);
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
