#include "dialogs/CustomBoardDialog.h"

#include <QLabel>
#include <QScrollBar>
#include <utility>

#include "dialogs/DialogFont.h"
#include "dialogs/NumberBox.h"
#include "dialogs/Spinner.h"
#include "dialogs/SpinnerAccessible.h"
#include "look/FitToTexts.h"
#include "look/Geometry.h"

namespace {

// The number shown for a bar value: values 51..59 show 10..2, 6..51 show 55..10.
constexpr int kShownFromValue = 61;

QLabel* Make_Label(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(Dialog_Large_Font());
    label->setGeometry(geometry);
    return label;
}

}  // namespace

CustomBoardDialog::CustomBoardDialog(QWidget* parent)
    : OkCancelDialog(parent, tr("Custom Player Field"), 3450, 1860) {
    setObjectName(QStringLiteral("DialCustPly"));
    // Built in the order of the tab chain: the equals spinner takes the focus first.
    //: How many equal cards make a set.
    QLabel* equals = Make_Label(this, tr("Number of Equals:"), Twips_Rect(120, 120, 1815, 375));
    numberBox_[1] = new NumberBox(this);
    numberBox_[1]->setGeometry(Twips_Rect(2640, 120, 375, 315));
    numberBox_[1]->Set_Text(QStringLiteral("2\r\n"));
    vScroll_[1] = Make_Spinner(this, Twips_Rect(3000, 120, 255, 315), 51, 59, 59);

    //: How many different faces are dealt, one set of each.
    QLabel* couples = Make_Label(this, tr("Number of Couples:"), Twips_Rect(120, 720, 1815, 375));
    numberBox_[0] = new NumberBox(this);
    numberBox_[0]->setGeometry(Twips_Rect(2640, 720, 375, 315));
    numberBox_[0]->Set_Text(QStringLiteral("32\r\n"));
    vScroll_[0] = Make_Spinner(this, Twips_Rect(3000, 720, 255, 315), 6, 51, 29);

    Add_Buttons(QRect(240, 1320, 1335, 375), QRect(1860, 1320, 1335, 375));
    // A screen reader names the spinner, which takes the focus, and the box it writes by the caption beside them.
    for (auto [caption, i] : {std::pair{equals, 1}, std::pair{couples, 0}}) {
        caption->setBuddy(vScroll_[i]);
        numberBox_[i]->setAccessibleName(caption->text());
        Read_Spinner_As(vScroll_[i], numberBox_[i]);
    }

    // Connected after the creation values are in place: only later changes rewrite the boxes.
    for (int i = 0; i <= 1; ++i) {
        connect(vScroll_[i], &QScrollBar::valueChanged, this, [this, i] { VScroll_Change(i); });
    }

    Fit_To_Texts(*this);
    Place_On_Screen(*this, 2.5, 2.5);
}

void CustomBoardDialog::Set_Numbers(int equals, int couples) {
    VScroll(1).setValue(kShownFromValue - equals);
    VScroll(0).setValue(kShownFromValue - couples);
}

void CustomBoardDialog::VScroll_Change(int index) {
    Number_Box(index).Set_Text(QString::number(kShownFromValue - VScroll(index).value()));
}
