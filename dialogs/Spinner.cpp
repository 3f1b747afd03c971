#include "dialogs/Spinner.h"

#include <QRect>
#include <QScrollBar>

QScrollBar* Make_Spinner(QWidget* parent, const QRect& geometry, int min, int max, int value) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setGeometry(geometry);
    bar->setRange(min, max);
    bar->setValue(value);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}
