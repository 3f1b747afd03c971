// The display check the program makes at start: the choice of DisplayChoice, with the system's own answers.
#pragma once

#include <QString>

#include "app/DisplayChoice.h"

// Reads the environment; the options are the command line's -platform, -display and -platformpluginpath, or
// empty. Asks no more than it needs: the X server is opened only when Wayland is not taken.
DisplayChoice Check_Display(const QString& platformOption, const QString& displayOption,
                            const QString& pluginPathOption);
