// The VGA palette and the exact conversion of palette-painted pictures to indexed images.
#include "assets/Vga16.h"

#include <stdexcept>
#include <string>

namespace vga {

QVector<QRgb> Palette() {
    return {Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
            Grey,  Red,    Lime,  Yellow, Blue, Fuchsia, Aqua, White};
}

QImage To_Indexed(const QImage& painted) {
    QVector<QRgb> palette = Palette();
    const QImage argb = painted.convertToFormat(QImage::Format_ARGB32);
    constexpr QRgb clear = 0x00000000;
    for (int y = 0; y < argb.height() && palette.size() == 16; ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) == 0) {
                palette.append(clear);
                break;
            }
        }
    }
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            const int index = palette.indexOf(qAlpha(c) == 0 ? clear : c);
            if (index < 0) {
                throw std::invalid_argument("colour outside the VGA palette at " + std::to_string(x) + "," +
                                            std::to_string(y));
            }
            indexed.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return indexed;
}

}  // namespace vga
