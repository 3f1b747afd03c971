#include "dialogs/AboutBox.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include "assets/Assets.h"
#include "look/FaceGrey.h"
#include "look/FitToTexts.h"
#include "look/Geometry.h"

namespace {

// The box shows the program icon at 32 x 32 points, like the main window's.
constexpr int kIconPoints = 32;

}  // namespace

AboutBox::AboutBox(QWidget* parent) : HidingDialog(parent, tr("About Tessel"), 5385, 3345) {
    icon_ = new QLabel(this);
    icon_->setGeometry(Twips_Rect(180, 180, 480, 480));
    QPalette grey = icon_->palette();
    grey.setColor(QPalette::Window, kFaceGrey);
    icon_->setPalette(grey);
    icon_->setAutoFillBackground(true);
    icon_->setAccessibleName(tr("Tessel icon"));
    Show_Icon();

    //: The program's name and, on a line of its own, its version number (%1).
    auto* name = new QLabel(tr("Tessel\nVersion %1").arg(QStringLiteral("1.0")), this);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    name->setWordWrap(true);
    name->setGeometry(Twips_Rect(1020, 180, 3075, 615));

    okBut_ = new QPushButton(tr("OK"), this);
    okBut_->setGeometry(Twips_Rect(2040, 2880, 1275, 375));
    okBut_->setDefault(true);
    connect(okBut_, &QPushButton::clicked, this, &QWidget::hide);
    Let_Escape_Hide();

    Fit_To_Texts(*this);
    Place_On_Screen(*this, 3.0, 3.5);
}

void AboutBox::Show_Icon() {
    // The picture drawn for the screen's pixel density, so the box is sharp on a dense screen as on a plain one.
    const QPixmap picture = Icon_Pixmap(kIconPoints, devicePixelRatioF());
    if (picture.isNull()) {
        icon_->hide();
    } else {
        // The box takes the size of its picture, unscaled.
        icon_->setPixmap(picture);
        icon_->resize(picture.deviceIndependentSize().toSize());
    }
}

void AboutBox::showEvent(QShowEvent* event) {
    HidingDialog::showEvent(event);
    // Moved to a screen of another density, the box takes the picture drawn for that one.
    if (QWindow* window = windowHandle(); window && !screenWatched_) {
        connect(window, &QWindow::screenChanged, this, [this] { Show_Icon(); });
        screenWatched_ = true;
    }
    Show_Icon();
}
