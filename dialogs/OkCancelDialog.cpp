/*
 * Builds the dialog's two closing buttons: each click stores its DialogTag and hides the dialog,
 * so a caller reads Tag once the dialog is gone.
 */
#include "dialogs/OkCancelDialog.h"

#include <QPushButton>

#include "look/Geometry.h"

void OkCancelDialog::Add_Buttons(const QRect& okTwips, const QRect& cancelTwips) {
    buttonOK_ = new QPushButton(tr("&OK"), this);
    buttonOK_->setGeometry(Twips_Rect(okTwips.x(), okTwips.y(), okTwips.width(), okTwips.height()));
    buttonOK_->setDefault(true);
    buttonCancel_ = new QPushButton(tr("&Cancel"), this);
    buttonCancel_->setGeometry(
        Twips_Rect(cancelTwips.x(), cancelTwips.y(), cancelTwips.width(), cancelTwips.height()));
    // The tag is written before hide(), so anything that reacts to the hiding already sees the
    // result.
    connect(buttonOK_, &QPushButton::clicked, this, [this] {
        tag_ = DialogTag::OK;
        hide();
    });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] {
        tag_ = DialogTag::Cancel;
        hide();
    });
}
