// The up/down spinner of the Custom field dialogs: a tiny vertical scroll bar moving in steps of 1.
#pragma once

#include <QScrollBar>

class QRect;
class QWidget;

// A class of its own, so that screen readers meet it through its own accessible interface (a spin box with the
// number it shows) and not through the one Qt gives every scroll bar.
class Spinner final : public QScrollBar {
    Q_OBJECT

public:
    // Qt keeps the first accessible interface made for a widget, and the bar's first settings already make one:
    // the factory is in place before the first spinner is.
    explicit Spinner(QWidget* parent);

protected:
    // The focus drawn around the bar: Fusion draws none on a scroll bar, and the keyboard moves this one.
    void paintEvent(QPaintEvent* event) override;
};

// A vertical bar with the given range and value at the given place. Its upper
// arrow lowers the value, its lower arrow raises it; it takes the focus by tab
// or click, and then moves with the arrow keys.
QScrollBar* Make_Spinner(QWidget* parent, const QRect& geometry, int min, int max, int value);
