// Resource paths of the pictures, matching the files tools/faces/make_card_faces writes.
#include "assets/Assets.h"

#include <cmath>

#include "assets/IconSides.h"

#include "assets/CardFace.h"

QString Face_Resource(int image) {
    return QStringLiteral(":/faces/face%1.png").arg(image, 2, 10, QLatin1Char('0'));
}

QString Icon_Resource(int side) {
    return QStringLiteral(":/icon/tessel-%1.png").arg(side);
}

QPixmap Face_Pixmap(int image, qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0) return QPixmap(Face_Resource(image));
    // Qt's image reader gives a file named "...@2x" a pixel ratio of 2 by itself.
    if (devicePixelRatio == 2.0) return QPixmap(QStringLiteral(":/faces/face%1@2x.png").arg(image, 2, 10, QLatin1Char('0')));
    if (image < 1 || image > kCardFaceCount) return {};
    // Any other ratio (1.25, 1.5, 3) gets the face drawn for its own pixels: either picture scaled to it would
    // blend neighbouring pixels into colours of no face.
    QPixmap drawn = QPixmap::fromImage(Draw_Card_Face(image, devicePixelRatio));
    drawn.setDevicePixelRatio(devicePixelRatio);
    return drawn;
}

QPixmap Face_Pixmap(int image, qreal devicePixelRatio, int cellPixels) {
    if (cellPixels == kActualCellPixels) return Face_Pixmap(image, devicePixelRatio);
    if (image < 1 || image > kCardFaceCount) return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Drawn for the device pixels the face covers: a picture of another size scaled to it would blur its edges and
    // blend its stripes and checks into colours of no face.
    const double scale = ratio * cellPixels / kActualCellPixels;
    QPixmap drawn = scale == 2.0 ? QPixmap(QStringLiteral(":/faces/face%1@2x.png").arg(image, 2, 10, QLatin1Char('0')))
                                 : QPixmap::fromImage(Draw_Card_Face(image, scale));
    drawn.setDevicePixelRatio(ratio);
    return drawn;
}

QPixmap Icon_Pixmap(int side, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int wanted = static_cast<int>(std::lround(side * ratio));
    int drawn = kProgramIconSides[std::size(kProgramIconSides) - 1];
    for (int s : kProgramIconSides) {
        if (s >= wanted) {
            drawn = s;
            break;
        }
    }
    QPixmap picture(Icon_Resource(drawn));
    if (picture.isNull()) return picture;
    if (drawn != wanted) picture = picture.scaled(wanted, wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // wanted / side rather than the screen's own ratio, which may not give whole pixels: the picture
    // measures exactly side points, so the box keeps its size and place.
    picture.setDevicePixelRatio(static_cast<qreal>(wanted) / side);
    return picture;
}

QIcon Program_Icon() {
    QIcon icon;
    for (int side : kProgramIconSides) {
        if (side <= kWindowIconLargestSide) icon.addFile(Icon_Resource(side), QSize(side, side));
    }
    return icon;
}
