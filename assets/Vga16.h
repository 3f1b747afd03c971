// The sixteen colours of the classic VGA palette, in the Windows order, and conversion to an indexed image.
#pragma once

#include <QImage>
#include <QRgb>
#include <QVector>

namespace vga {

inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb Maroon = 0xff800000;
inline constexpr QRgb Green = 0xff008000;
inline constexpr QRgb Olive = 0xff808000;
inline constexpr QRgb Navy = 0xff000080;
inline constexpr QRgb Purple = 0xff800080;
inline constexpr QRgb Teal = 0xff008080;
inline constexpr QRgb Silver = 0xffc0c0c0;  // also the face-up slot's background
inline constexpr QRgb Grey = 0xff808080;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb Lime = 0xff00ff00;
inline constexpr QRgb Yellow = 0xffffff00;
inline constexpr QRgb Blue = 0xff0000ff;
inline constexpr QRgb Fuchsia = 0xffff00ff;
inline constexpr QRgb Aqua = 0xff00ffff;
inline constexpr QRgb White = 0xffffffff;

QVector<QRgb> Palette();

// An image painted only in palette colours, as an indexed image with the 16-entry palette;
// fully transparent pixels, if any, get a 17th entry that is transparent (as an icon's mask).
// Throws std::invalid_argument when a pixel holds any other colour: a drawing slip, not a rounding.
QImage To_Indexed(const QImage& painted);

}  // namespace vga
