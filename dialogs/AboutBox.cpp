#include "dialogs/AboutBox.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "look/FaceGrey.h"
#include "look/Geometry.h"

namespace {

// The same 32 x 32 picture as the main window's icon, built into the program.
const char* const kIconResource = ":/icon/tessel-32.png";

}  // namespace

AboutBox::AboutBox(QWidget* parent) : HidingDialog(parent, QStringLiteral("About Tessel"), 5385, 3345) {
    icon_ = new QLabel(this);
    icon_->setGeometry(Twips_Rect(180, 180, 480, 480));
    QPalette grey = icon_->palette();
    grey.setColor(QPalette::Window, kFaceGrey);
    icon_->setPalette(grey);
    icon_->setAutoFillBackground(true);
    icon_->setAccessibleName(QStringLiteral("Tessel icon"));
    const QPixmap picture(QString::fromLatin1(kIconResource));
    if (picture.isNull()) {
        icon_->hide();
    } else {
        // The box takes the size of its picture, unscaled.
        icon_->setPixmap(picture);
        icon_->resize(picture.deviceIndependentSize().toSize());
    }

    auto* name = new QLabel(QStringLiteral("Tessel\nVersion 1.0"), this);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    name->setWordWrap(true);
    name->setGeometry(Twips_Rect(1020, 180, 3075, 615));

    okBut_ = new QPushButton(QStringLiteral("OK"), this);
    okBut_->setGeometry(Twips_Rect(2040, 2880, 1275, 375));
    okBut_->setDefault(true);
    connect(okBut_, &QPushButton::clicked, this, &QWidget::hide);
    Let_Escape_Hide();

    Place_On_Screen(*this, 3.0, 3.5);
}
