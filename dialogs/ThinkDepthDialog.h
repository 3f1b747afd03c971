// The Custom level's second dialog: how many turns' worth of cards the computer remembers.
#pragma once

#include <QString>

#include "dialogs/OkCancelDialog.h"

class NumberBox;
class QScrollBar;
class QShowEvent;

// The box shows VScroll's Max + Min - Value: with Min 1 and Max c, values
// 1..c show depths c..1, so the upper arrow raises the depth.
class ThinkDepthDialog : public OkCancelDialog {
    Q_OBJECT

public:
    // The Load handler: built with an empty box and a bar of 0..0, placed at 1/2.4 and 1/2.3 of the screen.
    explicit ThinkDepthDialog(QWidget* parent = nullptr);

    NumberBox& Number_Box() { return *numberBox_; }
    QScrollBar& VScroll() { return *vScroll_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void VScroll_Change();

    NumberBox* numberBox_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
};
