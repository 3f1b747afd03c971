// The keyboard's mark on the board: a ring inside the focused cell, in front of a face-up card too; grey while the
// board takes no pick.
#pragma once

#include <QWidget>

class FocusRing final : public QWidget {
public:
    // Hidden until placed and shown; presses pass through it to what lies beneath.
    explicit FocusRing(QWidget* parent);

    // Whether a pick with Space or Enter would be refused now (the computer plays, the user's turn closes).
    void Set_Refusing(bool refusing);
    bool Refusing() const { return refusing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool refusing_ = false;
};
