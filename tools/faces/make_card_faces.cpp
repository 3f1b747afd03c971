// Writes the card faces and the program icon into the assets folder; optionally a contact sheet to look at them.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <iterator>

#include "assets/CardFace.h"
#include "tools/faces/ProgramIcon.h"
#include "assets/Vga16.h"

namespace {

QString Face_File(int image, int scale) {
    return QString("face%1%2.png").arg(image, 2, 10, QChar('0')).arg(scale == 2 ? "@2x" : "");
}

bool Save(const QImage& img, const QString& path) {
    if (img.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// All faces at 1x above all faces at 2x, on the slot grey, 11 to a row: one row per colour.
QImage Contact_Sheet() {
    constexpr int perRow = 11, pad = 6;
    const int rows = (kCardFaceCount + perRow - 1) / perRow;
    const int height1 = pad + rows * (28 + pad), height2 = pad + rows * (56 + pad);
    QImage sheet(pad + perRow * (56 + pad), height1 + height2, QImage::Format_RGB32);
    sheet.fill(vga::Silver);
    QPainter p(&sheet);
    for (int image = 1; image <= kCardFaceCount; ++image) {
        const int col = (image - 1) % perRow, row = (image - 1) / perRow;
        p.drawImage(pad + col * (28 + pad), pad + row * (28 + pad), Draw_Card_Face(image, 1));
        p.drawImage(pad + col * (56 + pad), height1 + pad + row * (56 + pad), Draw_Card_Face(image, 2));
    }
    // The icons on the slot grey and on a dark panel, where their transparent corners show.
    const int iconLeft = sheet.width() - 2 * (48 + 32 + 3 * pad);
    p.fillRect(iconLeft + 48 + 32 + 3 * pad, 0, 48 + 32 + 3 * pad, 48 + 2 * pad, QColor(vga::Navy));
    for (int panel = 0; panel < 2; ++panel) {
        const int left = iconLeft + panel * (48 + 32 + 3 * pad);
        p.drawImage(left + pad, pad, Draw_Program_Icon(32));
        p.drawImage(left + 32 + 2 * pad, pad, Draw_Program_Icon(48));
    }
    return sheet;
}

// The picture as an eye without colour sees it: each pixel's luminance (Rec. 709 weights, in linear light).
QImage Grey(const QImage& face) {
    const auto linear = [](int c) { return std::pow(c / 255.0, 2.2); };
    QImage grey = face.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb c = grey.pixel(x, y);
            const double l = 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
            const int v = static_cast<int>(std::lround(255 * std::pow(l, 1 / 2.2)));
            grey.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return grey;
}

// All faces in colour (left) and in grey (right), for cells of 28, 56, 100 and 200 pixels from the top (the actual
// size, double, and as a maximized or full-screen board shows them), on the slot grey, 11 to a row: one row per
// colour and fill. The picture of the faces in docs/.
QImage Faces_Sheet() {
    constexpr int perRow = 11, pad = 6;
    constexpr double scales[] = {1, 2, 100.0 / 28, 200.0 / 28};
    const int rows = (kCardFaceCount + perRow - 1) / perRow;
    const int half = pad + perRow * (Face_Size(1, scales[std::size(scales) - 1]).width() + pad);
    int height = 0;
    for (double scale : scales) height += pad + rows * (Face_Size(1, scale).height() + pad);
    QImage sheet(2 * half, height, QImage::Format_RGB32);
    sheet.fill(vga::Silver);
    QPainter p(&sheet);
    int top = 0;
    for (double scale : scales) {
        const int step = Face_Size(1, scale).width() + pad;
        for (int image = 1; image <= kCardFaceCount; ++image) {
            const int x = pad + (image - 1) % perRow * step, y = top + pad + (image - 1) / perRow * step;
            const QImage face = Draw_Card_Face(image, scale);
            p.drawImage(x, y, face);
            p.drawImage(half + x, y, Grey(face));
        }
        top += pad + rows * step;
    }
    return sheet;
}

// Every size of the icon side by side, on the slot grey above and on a dark panel below.
QImage Icon_Sheet() {
    constexpr int pad = 8;
    int width = pad;
    for (int side : kProgramIconSides) width += side + pad;
    const int largest = kProgramIconSides[std::size(kProgramIconSides) - 1];
    QImage sheet(width, 2 * (largest + 2 * pad), QImage::Format_RGB32);
    sheet.fill(vga::Silver);
    QPainter p(&sheet);
    p.fillRect(0, largest + 2 * pad, width, largest + 2 * pad, QColor(vga::Navy));
    int left = pad;
    for (int side : kProgramIconSides) {
        const QImage icon = Draw_Program_Icon(side);
        p.drawImage(left, pad + largest - side, icon);
        p.drawImage(left, 3 * pad + 2 * largest - side, icon);
        left += side + pad;
    }
    return sheet;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--sheet") return Save(Contact_Sheet(), args[2]) ? 0 : 1;
    if (args.size() == 3 && args[1] == "--faces-sheet") return Save(Faces_Sheet(), args[2]) ? 0 : 1;
    if (args.size() == 3 && args[1] == "--icon-sheet") return Save(Icon_Sheet(), args[2]) ? 0 : 1;
    if (args.size() != 2) {
        std::fprintf(stderr,
                     "usage: make_card_faces ASSETS_DIR | make_card_faces --sheet FILE.png"
                     " | make_card_faces --faces-sheet FILE.png"
                     " | make_card_faces --icon-sheet FILE.png\n");
        return 2;
    }
    const QDir assets(args[1]);
    if (!assets.mkpath("faces") || !assets.mkpath("icon")) {
        std::fprintf(stderr, "cannot create folders in %s\n", qPrintable(args[1]));
        return 1;
    }
    bool ok = true;
    for (int image = 1; image <= kCardFaceCount; ++image) {
        for (int scale : {1, 2}) ok = Save(Draw_Card_Face(image, scale), assets.filePath("faces/" + Face_File(image, scale))) && ok;
    }
    for (int side : kProgramIconSides) ok = Save(Draw_Program_Icon(side), assets.filePath(QString("icon/tessel-%1.png").arg(side))) && ok;
    return ok ? 0 : 1;
}
