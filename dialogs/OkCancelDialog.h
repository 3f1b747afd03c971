// A hiding dialog closed by an OK or a Cancel button, each leaving its word in the dialog's Tag.
#pragma once

#include <QString>

#include "dialogs/HidingDialog.h"

class QPushButton;

class OkCancelDialog : public HidingDialog {
    Q_OBJECT

public:
    // "OK" or "Cancel" after the button of that name; empty on a new dialog.
    QString Tag() const { return tag_; }
    QPushButton& ButtonOK() { return *buttonOK_; }
    QPushButton& ButtonCancel() { return *buttonCancel_; }

protected:
    using HidingDialog::HidingDialog;

    // Makes "&OK" (the default button, Enter) and "&Cancel" at these twip rectangles.
    void Add_Buttons(const QRect& okTwips, const QRect& cancelTwips);

private:
    QString tag_;
    QPushButton* buttonOK_ = nullptr;
    QPushButton* buttonCancel_ = nullptr;
};
