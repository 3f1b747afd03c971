#include "ui/TesselMenuBar.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

namespace {

// Some ratio up to 1.1 reaches a whole pixel within 10 points; beyond that the bar keeps its height.
constexpr int kMostExtraPoints = 10;

bool Whole(qreal v) { return std::abs(v - std::round(v)) < 1e-6; }

}  // namespace

int Whole_Pixel_Height(int points, qreal devicePixelRatio) {
    for (int h = points; h <= points + kMostExtraPoints; ++h) {
        if (Whole(h * devicePixelRatio)) return h;
    }
    return points;
}

TesselMenuBar::TesselMenuBar(QWidget* parent) : QMenuBar(parent) {}

QSize TesselMenuBar::sizeHint() const {
    const QSize plain = QMenuBar::sizeHint();
    int width = plain.width();
    if (isRightToLeft() && !actions().isEmpty()) {
        // Qt takes the width from where the titles end, and right to left it places them from the bar's right edge:
        // titles that do not fit begin left of the bar, and the hint counts only what fits. The width they need is
        // from the leftmost title's start to the bar's right edge, with the same margins.
        int leftmost = width;
        int rightEnd = 0;
        for (QAction* title : actions()) {
            const QRect r = actionGeometry(title);
            if (r.isEmpty()) continue;
            leftmost = std::min(leftmost, r.left());
            rightEnd = std::max(rightEnd, r.right() + 1);
        }
        if (rightEnd > 0) width = plain.width() - rightEnd + this->width() - leftmost;
    }
    return {width, Whole_Pixel_Height(plain.height(), devicePixelRatioF())};
}

QSize TesselMenuBar::minimumSizeHint() const {
    const QSize plain = QMenuBar::minimumSizeHint();
    return {plain.width(), Whole_Pixel_Height(plain.height(), devicePixelRatioF())};
}

int TesselMenuBar::heightForWidth(int width) const {
    const int plain = QMenuBar::heightForWidth(width);
    return plain > 0 ? Whole_Pixel_Height(plain, devicePixelRatioF()) : plain;
}

void TesselMenuBar::paintEvent(QPaintEvent* event) {
    QMenuBar::paintEvent(event);

    // The colour of the style's line, if it draws one: its empty area drawn at 100 %, where the line is whole.
    QImage sample(4, 4, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    {
        QPainter painter(&sample);
        QStyleOptionMenuItem option;
        option.initFrom(this);
        option.rect = sample.rect();
        option.menuRect = sample.rect();
        option.menuItemType = QStyleOptionMenuItem::EmptyArea;
        option.checkType = QStyleOptionMenuItem::NotCheckable;
        style()->drawControl(QStyle::CE_MenuBarEmptyArea, &option, &painter, this);
    }
    const QColor line = sample.pixelColor(1, sample.height() - 1);
    if (line.alpha() == 0 || line == sample.pixelColor(1, 1)) return;

    // The style drew its line one point high on the bar's own last point, which at a scale above 1 it places
    // half a point too high, broken at the end of every item; and a raised bar leaves it above the bottom.
    // From the first device row it may cover down, the band is the bar's ground again, and the line
    // fills the bottom device rows, one point thick in whole pixels, from edge to edge.
    const qreal ratio = devicePixelRatioF();
    const int plain = QMenuBar::heightForWidth(width());
    const int bottom = static_cast<int>(std::lround(height() * ratio));
    const int lineTop = bottom - std::max(1, static_cast<int>(std::lround(ratio)));
    const int styleTop = std::min(lineTop, static_cast<int>(std::floor((plain - 1.5) * ratio + 0.5)));
    const int across = static_cast<int>(std::ceil(width() * ratio));
    QPainter painter(this);
    painter.scale(1 / ratio, 1 / ratio);
    painter.fillRect(QRect(0, styleTop, across, lineTop - styleTop), palette().color(QPalette::Window));
    painter.fillRect(QRect(0, lineTop, across, bottom - lineTop), line);
}
