// Rasterises an outline with antialiasing and keeps the pixels at least half covered.
#include "assets/PixelMask.h"

#include <QImage>
#include <QPainter>

PixelMask::PixelMask(const QPainterPath& path, QSize size)
    : size_(size), bits_(static_cast<size_t>(size.width() * size.height()), false) {
    QImage coverage(size, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, Qt::white);
    }
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) set(x, y, qAlpha(coverage.pixel(x, y)) >= 128);
    }
}
