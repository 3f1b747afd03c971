#include "dialogs/Spinner.h"

#include <QAccessible>
#include <QPainter>
#include <QRect>
#include <QScrollBar>

#include "dialogs/SpinnerAccessible.h"

Spinner::Spinner(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    // Qt keeps one entry per factory, however often it is installed.
    QAccessible::installFactory(Spinner_Accessible_Factory);
}

void Spinner::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // In the colour Fusion rings a focused box or button with, two pixels wide so that it shows beside the bar's
    // own dark edge; the arrows keep their middle.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const QRect r = rect();
    const QRegion ring = QRegion(r).subtracted(QRegion(r.adjusted(2, 2, -2, -2)));
    for (const QRect& part : ring) painter.fillRect(part, palette().color(QPalette::Highlight));
}

QScrollBar* Make_Spinner(QWidget* parent, const QRect& geometry, int min, int max, int value) {
    auto* bar = new Spinner(parent);
    bar->setGeometry(geometry);
    bar->setRange(min, max);
    bar->setValue(value);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}
