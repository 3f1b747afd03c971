// The light grey face of the game's windows: the main window, its status strip and card slots, and the dialogs' boxes.
#pragma once

#include <QColor>

inline constexpr QColor kFaceGrey(192, 192, 192);
