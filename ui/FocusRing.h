// The keyboard's mark on the board: a ring inside the focused cell, in front of a face-up card too.
#pragma once

#include <QWidget>

class FocusRing final : public QWidget {
public:
    // Hidden until placed and shown; presses pass through it to what lies beneath.
    explicit FocusRing(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
