#include "dialogs/Spinner.h"

#include <QAccessible>
#include <QRect>
#include <QScrollBar>

#include "dialogs/SpinnerAccessible.h"

Spinner::Spinner(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    // Qt keeps one entry per factory, however often it is installed.
    QAccessible::installFactory(Spinner_Accessible_Factory);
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
