// The one test of whether a menu command or a press on the board may run now.
#pragma once

#include "core/GameState.h"
#include "core/WindowSurface.h"

// False while the computer plays or the window is laid out (pointer not default),
// and while the user's finished turn is judged and covered (PickNo > Equals):
// a command run then would act inside a turn that goes on afterwards.
inline bool May_Command(const GameState& g, const WindowSurface& surface) {
    return surface.Pointer() == PointerShape::Default && g.PickNo <= g.Equals;
}
