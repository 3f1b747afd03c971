// The program icon: a corner of the board with a matched pair of cards turned up.
#pragma once

#include <QImage>

#include "assets/IconSides.h"

// The icon side by side in pixels, drawn for that size, as a 16-colour indexed image.
QImage Draw_Program_Icon(int side);
