#include "ui/FaceSlot.h"

#include <QMouseEvent>

#include "assets/Assets.h"
#include "look/FaceGrey.h"

FaceSlot::FaceSlot(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kFaceGrey);
    setPalette(palette);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameStyle(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    hide();
}

void FaceSlot::Set_Face(const QPixmap& picture, int image, int cell) {
    setPixmap(picture);
    cell_ = cell;
    image_ = image;
    // The cell beneath tells where the card lies; the slot, which covers it, names the same face.
    setAccessibleName(Face_Name(image));
}

void FaceSlot::mousePressEvent(QMouseEvent* event) { event->accept(); }

void FaceSlot::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
