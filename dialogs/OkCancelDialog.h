// A hiding dialog closed by an OK or a Cancel button, each leaving its result (DialogTag) in the dialog's Tag.
#pragma once

#include "core/DialogTag.h"
#include "dialogs/HidingDialog.h"

class QPushButton;

class OkCancelDialog : public HidingDialog {
    Q_OBJECT

public:
    // OK or Cancel after the button of that name; None on a new dialog.
    DialogTag Tag() const { return tag_; }
    QPushButton& ButtonOK() { return *buttonOK_; }
    QPushButton& ButtonCancel() { return *buttonCancel_; }

protected:
    using HidingDialog::HidingDialog;

    // Makes "&OK" (the default button, Enter) and "&Cancel" at these twip rectangles.
    void Add_Buttons(const QRect& okTwips, const QRect& cancelTwips);

private:
    DialogTag tag_ = DialogTag::None;
    QPushButton* buttonOK_ = nullptr;
    QPushButton* buttonCancel_ = nullptr;
};
