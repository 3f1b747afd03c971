// The Custom level's first dialog: how many equal cards make a set, and how many different faces are dealt.
#pragma once

#include <QString>
#include <array>

#include "dialogs/OkCancelDialog.h"

class NumberBox;
class QScrollBar;

// Index 1 is the number of equals (2..10), index 0 the number of couples
// (10..55). Each box shows 61 - its bar's value, so the upper arrow raises it.
class CustomBoardDialog : public OkCancelDialog {
    Q_OBJECT

public:
    // The Load handler: built with 2 equals and 32 couples, placed at 1/2.5 of the screen.
    explicit CustomBoardDialog(QWidget* parent = nullptr);

    // Moves the bars to show these numbers (equals 2..10, couples 10..55), as the user's arrows would.
    void Set_Numbers(int equals, int couples);

    NumberBox& Number_Box(int index) { return *numberBox_.at(static_cast<std::size_t>(index)); }
    QScrollBar& VScroll(int index) { return *vScroll_.at(static_cast<std::size_t>(index)); }

private:
    void VScroll_Change(int index);

    std::array<NumberBox*, 2> numberBox_{};
    std::array<QScrollBar*, 2> vScroll_{};
};
