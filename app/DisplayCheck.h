// Whether the game can open a window at all, asked before the toolkit would abort for want of a display.
#pragma once

#include <QString>

// Why no display can be opened, as half a sentence ("DISPLAY is not set"); empty when one can, or when
// the choice is not the X server's (a platform given by -platform or QT_QPA_PLATFORM, a Wayland session):
// Qt then opens it and speaks for itself. displayOption is the -display of the command line, or empty.
QString Display_Problem(const QString& platformOption, const QString& displayOption);
