// Resource paths of the pictures, matching the files tools/faces/make_card_faces writes.
#include "assets/Assets.h"

QString Face_Resource(int image) {
    return QStringLiteral(":/faces/face%1.png").arg(image, 2, 10, QLatin1Char('0'));
}

QString Icon_Resource(int side) {
    return QStringLiteral(":/icon/tessel-%1.png").arg(side);
}

QPixmap Face_Pixmap(int image, qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0) return QPixmap(Face_Resource(image));
    // Qt's image reader gives a file named "...@2x" a pixel ratio of 2 by itself.
    return QPixmap(QStringLiteral(":/faces/face%1@2x.png").arg(image, 2, 10, QLatin1Char('0')));
}

QIcon Program_Icon() {
    QIcon icon;
    icon.addFile(Icon_Resource(32), QSize(32, 32));
    icon.addFile(Icon_Resource(48), QSize(48, 48));
    return icon;
}
