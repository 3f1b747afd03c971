// The picture on card face j (1..55): which symbol, in which colour and fill, drawn for any screen's pixel ratio.
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

inline constexpr int kCardFaceCount = 55;

// How the inside of a symbol is painted. Each colour has its own, so that the shape and the fill alone tell
// every face from every other, for eyes that do not tell the colours apart.
enum class FaceFill { Solid, Hollow, Half, Striped, Checked };

struct FaceDesign {
    int symbol;   // 0..kSymbolCount-1
    QRgb colour;  // one of the VGA colours
    FaceFill fill;
};

// Every face has its own pair of symbol and colour (with the colour's fill), and faces close in number differ in both.
FaceDesign Face_Design(int image);

// A short name a screen reader says for the face, such as "green heart": its colour and its symbol. The fill goes
// with the colour, so it would tell a listener nothing more, and every word costs time while the game goes on.
QString Card_Face_Name(int image);

// 28 x 28 logical pixels (face 11 one smaller each way) times the pixel ratio, rounded up to whole pixels.
QSize Face_Size(int image, double scale);

// Face image 1..55 drawn for a screen of this pixel ratio (1 and 2 are the committed pictures; 1.25 and 1.5 are
// drawn when needed), as a 16-colour indexed image of Face_Size(image, scale).
QImage Draw_Card_Face(int image, double scale);
