#include "ui/FocusRing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The side of the face-up slot the ring lies over at the actual size.
constexpr int kActualSide = 27;

}  // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::Set_Refusing(bool refusing) {
    if (refusing == refusing_) return;
    refusing_ = refusing;
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    // Black with white inside, so the ring stands out on a covered cell's
    // bevels, on a taken cell's flat grey and on a face's white card and symbol.
    // Everything else stays transparent: the cell shows through the ring.
    // Grey, as a control that takes nothing, while a pick would be refused: the ring still shows where the keys
    // are, and the white inside keeps it apart from the covered cell's greys.
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(Qt::NoPen);
    const QColor edge = refusing_ ? QColor(128, 128, 128) : QColor(Qt::black);
    // The bands grow with the cell: at the actual size's 27-pixel slot they are 2 and 1 pixels wide, one pixel in.
    const double scale = std::max(1.0, std::min(r.width(), r.height()) / static_cast<double>(kActualSide));
    const auto in = [&](int pixels) {
        const int d = static_cast<int>(std::lround(pixels * scale));
        return r.adjusted(d, d, -d, -d);
    };
    const QRegion outer = QRegion(in(1)).subtracted(QRegion(in(3)));
    for (const QRect& part : outer) painter.fillRect(part, edge);
    const QRegion inner = QRegion(in(3)).subtracted(QRegion(in(4)));
    for (const QRect& part : inner) painter.fillRect(part, Qt::white);
}
