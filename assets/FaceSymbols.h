// The bold symbols the card faces are made of, as outlines in a unit square.
#pragma once

#include <QPainterPath>
#include <QString>

inline constexpr int kSymbolCount = 11;

// Symbol 0..kSymbolCount-1, filling most of the square from (0, 0) to (1, 1).
QPainterPath Symbol_Path(int symbol);

// What the symbol is called, in words a listener knows: "circle", "bolt".
QString Symbol_Name(int symbol);
