// The light grey face of the main window, its board, status strip and card slots, and of the dialogs' boxes.
#pragma once

#include <QColor>

inline constexpr QColor kFaceGrey(192, 192, 192);
