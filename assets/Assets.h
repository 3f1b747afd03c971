// The card faces and the program icon built into the program: where they are and how to load them.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// ":/faces/face01.png" .. ":/faces/face55.png" for image 1..55 (28 x 28 pixels, face 11 27 x 27);
// a double-size "@2x" file lies beside each.
QString Face_Resource(int image);

// ":/icon/tessel-32.png" and the like for a side of kProgramIconSides (assets/IconSides.h).
QString Icon_Resource(int side);

// The program icon for a box of side x side points on a screen of this pixel density: the picture drawn
// for that many device pixels where there is one (32 points at 1.5 is the 48-pixel icon), else the next
// larger one scaled down, so it is never a blurry enlargement. Its size in points is always side x side.
QPixmap Icon_Pixmap(int side, qreal devicePixelRatio);

// Face image 1..55 for a screen of this pixel density, at its 28-point size and sharp: the 1x picture up to
// density 1, the double-size one at 2 (a plain QPixmap(path) does not look for "@2x" files; only QIcon does),
// and at any other density the face drawn anew for that many pixels, with the pixmap's ratio set to it.
QPixmap Face_Pixmap(int image, qreal devicePixelRatio);
// The cell a face is drawn for at its 28-point size.
inline constexpr int kActualCellPixels = 28;
// The same face for a cell of cellPixels points: the card grows with the cell, drawn anew for its device pixels
// (28 points gives the face above).
QPixmap Face_Pixmap(int image, qreal devicePixelRatio, int cellPixels);

// What face image 1..55 shows, in a few words for a screen reader ("green heart"), in the player's
// language; empty for any other number (assets/FaceNames.cpp).
QString Face_Name(int image);
// The English name of face image 1..55, the key of its translation; null for any other number.
const char* Face_Name_Key(int image);

// The window icon: every size up to kWindowIconLargestSide (assets/IconSides.h).
QIcon Program_Icon();
