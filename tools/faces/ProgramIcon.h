// The program icon: a corner of the board with a matched pair of cards turned up.
#pragma once

#include <QImage>

// Every size the icon comes in, in pixels: the window uses 32 and 48, desktops and software centres the rest.
inline constexpr int kProgramIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon side by side in pixels, drawn for that size, as a 16-colour indexed image.
QImage Draw_Program_Icon(int side);
