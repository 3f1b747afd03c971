// The 55 faces stay apart for every kind of colour vision: in grey and for the three colour blindnesses.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <vector>

#include "assets/Assets.h"
#include "assets/CardFace.h"

namespace {

// What a face-up slot shows of every face: the card without the slot-grey 28th row and column.
constexpr int kShown = 27;

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// How an eye sees a colour given in linear RGB, as linear RGB again.
struct Vision {
    const char* name;
    bool grey;      // sees luminance only
    Matrix matrix;  // otherwise this simulation of a colour blindness
};

// Dichromacy at severity 1.0 from G. M. Machado, M. M. Oliveira and L. A. F. Fernandes, "A Physiologically-based
// Model for Simulation of Color Vision Deficiency", IEEE Transactions on Visualization and Computer Graphics 15(6),
// 2009, pp. 1291-1298; the matrices of the authors' supplement, to be applied to linear RGB.
const std::array<Vision, 4> kVisions{{
    {"grey", true, {}},
    {"protanopia", false, {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", false, {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", false, {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIE L*a*b* (D65) of a linear sRGB colour.
Rgb Lab(const Rgb& rgb) {
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// The colour as that eye sees it, in L*a*b*.
Rgb Seen(QRgb colour, const Vision& vision) {
    const Rgb linear{Linear(qRed(colour)), Linear(qGreen(colour)), Linear(qBlue(colour))};
    if (vision.grey) {
        const double luminance = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
        return Lab({luminance, luminance, luminance});
    }
    Rgb seen{};
    for (size_t i = 0; i < 3; ++i) {
        const Rgb& row = vision.matrix[i];
        seen[i] = std::clamp(row[0] * linear[0] + row[1] * linear[1] + row[2] * linear[2], 0.0, 1.0);
    }
    return Lab(seen);
}

// Whether an eye tells two colours apart at a glance. A difference (CIE 1976 Delta E) of about 2.3 shows between
// two large patches side by side; a face is a few millimetres across and is compared with the memory of another
// turned a few seconds before, and colour memory keeps a colour's name rather than its shade. So two colours count
// as different from 30 on: the step between VGA colours of different names (Red and Maroon 51, Yellow and Olive 60),
// not between shades of one (White, Silver and Grey are 22 and 24 apart). Deuteranopia brings red and the
// faces' green to 24, protanopia to 10, and grey to 7: alike.
constexpr double kNoticeable = 30.0;

bool Apart(const Rgb& a, const Rgb& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) > kNoticeable;
}

// How unlike two faces look: the share of the shown card's pixels whose colours an eye tells apart. Faces are
// drawn on the same grid, so a different symbol or fill shows as pixels that differ; two faces that differ only in
// colours this eye confuses share 0 %. The closest shapes, a circle and a ring of the same fill, differ in their
// hole, 6 to 8 % of the card; a yellow circle and ring were 4 to 5 % apart under tritanopia, which sees yellow as
// white, until the yellow faces were striped with black.
constexpr double kLeastShareApart = 0.05;

using SeenFace = std::vector<Rgb>;

SeenFace Seen_Face(const QImage& face, int shown, const Vision& vision) {
    SeenFace seen;
    for (int y = 0; y < shown; ++y)
        for (int x = 0; x < shown; ++x) seen.push_back(Seen(face.pixel(x, y), vision));
    return seen;
}

double Share_Apart(const SeenFace& a, const SeenFace& b) {
    int apart = 0;
    for (size_t i = 0; i < a.size(); ++i) apart += Apart(a[i], b[i]) ? 1 : 0;
    return static_cast<double>(apart) / static_cast<double>(a.size());
}

struct PairApart {
    int a, b;
    double share;
};

// Rule: under grey, protanopia, deuteranopia and tritanopia, every two faces, at 1x and at 2x, and drawn for cells of
// 100 and 200 pixels, differ in a visible share of their pixels: shape and fill alone tell every face from every
// other at every size the board gives them.
TEST(FacesApart, EveryPairDiffersForEveryKindOfColourVision) {
    for (const int cell : {28, 56, 100, 200}) {
        std::vector<QImage> faces;
        for (int image = 1; image <= kCardFaceCount; ++image) {
            QString path = Face_Resource(image);
            if (cell == 56) path.insert(path.size() - 4, "@2x");
            faces.push_back(cell <= 56 ? QImage(path).convertToFormat(QImage::Format_RGB32)
                                       : Face_Pixmap(image, 1.0, cell).toImage().convertToFormat(QImage::Format_RGB32));
            ASSERT_FALSE(faces.back().isNull()) << path.toStdString();
        }
        const int shown = kShown * cell / 28;
        const char* size = cell == 28 ? "1x " : cell == 56 ? "2x " : cell == 100 ? "100 px " : "200 px ";
        for (const Vision& vision : kVisions) {
            std::vector<SeenFace> seen;
            for (const QImage& face : faces) seen.push_back(Seen_Face(face, shown, vision));
            std::vector<PairApart> pairs;
            for (int a = 1; a <= kCardFaceCount; ++a)
                for (int b = a + 1; b <= kCardFaceCount; ++b)
                    pairs.push_back({a, b, Share_Apart(seen[static_cast<size_t>(a - 1)], seen[static_cast<size_t>(b - 1)])});
            std::sort(pairs.begin(), pairs.end(), [](const PairApart& x, const PairApart& y) { return x.share < y.share; });

            // The closest pairs, for the record.
            std::cout << size << vision.name << ", closest pairs (share of pixels apart):";
            for (size_t i = 0; i < 3; ++i) {
                std::cout << (i ? ";" : "") << " " << Face_Name(pairs[i].a).toStdString() << " / "
                          << Face_Name(pairs[i].b).toStdString() << " " << std::fixed << std::setprecision(1)
                          << 100 * pairs[i].share << " %";
            }
            const auto alike = std::count_if(pairs.begin(), pairs.end(),
                                             [](const PairApart& pair) { return pair.share < kLeastShareApart; });
            std::cout << "; " << alike << " pairs alike\n";
            for (const PairApart& pair : pairs) {
                if (pair.share >= kLeastShareApart) break;
                ADD_FAILURE() << size << vision.name << ": " << Face_Name(pair.a).toStdString()
                              << " (" << pair.a << ") and " << Face_Name(pair.b).toStdString() << " (" << pair.b
                              << ") differ in only " << 100 * pair.share << " % of their pixels";
            }
        }
    }
}

}  // namespace
