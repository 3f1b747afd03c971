#include "dialogs/ThinkDepthDialog.h"

#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>

#include "dialogs/DialogFont.h"
#include "dialogs/NumberBox.h"
#include "dialogs/Spinner.h"
#include "dialogs/SpinnerAccessible.h"
#include "look/FitToTexts.h"
#include "look/Geometry.h"

ThinkDepthDialog::ThinkDepthDialog(QWidget* parent)
    : OkCancelDialog(parent, tr("Dial PC Level"), 2880, 1350) {
    setObjectName(QStringLiteral("DialLevelPly"));
    //: How many turns' worth of cards the computer keeps in mind.
    auto* label = new QLabel(tr("PC Think Depth:"), this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(Dialog_Large_Font());
    label->setGeometry(Twips_Rect(135, 225, 1590, 375));

    numberBox_ = new NumberBox(this);
    numberBox_->setGeometry(Twips_Rect(2115, 225, 375, 315));
    vScroll_ = Make_Spinner(this, Twips_Rect(2475, 225, 255, 315), 0, 0, 0);
    // A screen reader names the spinner, which takes the focus, and the box it writes by the caption beside them.
    label->setBuddy(vScroll_);
    numberBox_->setAccessibleName(label->text());
    Read_Spinner_As(vScroll_, numberBox_);

    Add_Buttons(QRect(225, 780, 1110, 375), QRect(1560, 780, 1110, 375));

    // Runs whenever the value changes, also when the caller's Min or Max moves it.
    connect(vScroll_, &QScrollBar::valueChanged, this, &ThinkDepthDialog::VScroll_Change);

    Fit_To_Texts(*this);
    Place_On_Screen(*this, 2.4, 2.3);
}

void ThinkDepthDialog::showEvent(QShowEvent* event) {
    // The caller's settings run no change when they leave the value where it
    // was (a depth left at c - 1 under another number of faces): the box would
    // keep a depth that may lie outside the bar's range. It always shows the bar's.
    if (!event->spontaneous()) VScroll_Change();
    HidingDialog::showEvent(event);
}

void ThinkDepthDialog::VScroll_Change() {
    Number_Box().Set_Text(QString::number(VScroll().maximum() + VScroll().minimum() - VScroll().value()));
}
