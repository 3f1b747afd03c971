// The up/down spinner of the Custom field dialogs: a tiny vertical scroll bar moving in steps of 1.
#pragma once

class QRect;
class QScrollBar;
class QWidget;

// A vertical bar with the given range and value at the given place. Its upper
// arrow lowers the value, its lower arrow raises it; it takes the focus by tab
// or click, and then moves with the arrow keys.
QScrollBar* Make_Spinner(QWidget* parent, const QRect& geometry, int min, int max, int value);
