// The key that tells a screen reader the score: the main window answers it and the Help page names it.
#pragma once

#include <Qt>

inline constexpr Qt::Key kScoreKey = Qt::Key_S;
