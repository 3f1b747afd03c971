// The card faces and the program icon built into the program: where they are and how to load them.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// ":/faces/face01.png" .. ":/faces/face55.png" for image 1..55 (28 x 28 pixels, face 11 27 x 27);
// a double-size "@2x" file lies beside each.
QString Face_Resource(int image);

// ":/icon/tessel-32.png" or ":/icon/tessel-48.png" for side 32 or 48.
QString Icon_Resource(int side);

// Face image 1..55 for a screen of this pixel density, at its 28-point size and sharp: the 1x picture up to
// density 1, the double-size one at 2 (a plain QPixmap(path) does not look for "@2x" files; only QIcon does),
// and at any other density the face drawn anew for that many pixels, with the pixmap's ratio set to it.
QPixmap Face_Pixmap(int image, qreal devicePixelRatio);

// What face image 1..55 shows, in a few words for a screen reader ("green heart"); empty for any other number.
QString Face_Name(int image);

// The window icon, both sizes.
QIcon Program_Icon();
