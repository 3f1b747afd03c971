// The picture on card face j (1..55): which symbol in which colour, drawn for 1x or 2x screens.
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

inline constexpr int kCardFaceCount = 55;

struct FaceDesign {
    int symbol;   // 0..kSymbolCount-1
    QRgb colour;  // one of the VGA colours
};

// Every face has its own pair of symbol and colour, and faces close in number differ in both.
FaceDesign Face_Design(int image);

// A short name a screen reader says for the face, such as "green heart": its colour, then its symbol.
QString Face_Name(int image);

// 28 x 28 pixels per scale step; face 11 is one pixel smaller each way.
QSize Face_Size(int image, int scale);

// Face image 1..55 at scale 1 or 2, as a 16-colour indexed image.
QImage Draw_Card_Face(int image, int scale);
