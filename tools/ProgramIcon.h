// The program icon: a corner of the board with a matched pair of cards turned up.
#pragma once

#include <QImage>

// The icon side by side in pixels (32 or 48), as a 16-colour indexed image.
QImage Draw_Program_Icon(int side);
