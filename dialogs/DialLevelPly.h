// The Custom level's second dialog: how many turns' worth of cards the computer remembers.
#pragma once

#include <QString>

#include "dialogs/HidingDialog.h"

class NumberBox;
class QPushButton;
class QScrollBar;
class QShowEvent;

// The box shows VScroll's Max + Min - Value: with Min 1 and Max c, values
// 1..c show depths c..1, so the upper arrow raises the depth.
class DialLevelPly : public HidingDialog {
    Q_OBJECT

public:
    // The Load handler: built with an empty box and a bar of 0..0, placed at 1/2.4 and 1/2.3 of the screen.
    explicit DialLevelPly(QWidget* parent = nullptr);

    // "OK" or "Cancel" after the button of that name; empty on a new dialog.
    QString Tag() const { return tag_; }
    NumberBox& PieceNum() { return *pieceNum_; }
    QScrollBar& VScroll() { return *vScroll_; }
    QPushButton& ButtonOK() { return *buttonOK_; }
    QPushButton& ButtonCancel() { return *buttonCancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void VScroll_Change();

    QString tag_;
    NumberBox* pieceNum_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QPushButton* buttonOK_ = nullptr;
    QPushButton* buttonCancel_ = nullptr;
};
