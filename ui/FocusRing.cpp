#include "ui/FocusRing.h"

#include <QPainter>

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
    const QRegion outer = QRegion(r.adjusted(1, 1, -1, -1)).subtracted(QRegion(r.adjusted(3, 3, -3, -3)));
    for (const QRect& part : outer) painter.fillRect(part, edge);
    const QRegion inner = QRegion(r.adjusted(3, 3, -3, -3)).subtracted(QRegion(r.adjusted(4, 4, -4, -4)));
    for (const QRect& part : inner) painter.fillRect(part, Qt::white);
}
