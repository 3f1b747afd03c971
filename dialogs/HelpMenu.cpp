/*
 * Opens Help Topics and About as kept windows, each shown modally only when May_Command allows it.
 */
#include "dialogs/HelpMenu.h"

#include "core/CommandGate.h"

HelpMenu::HelpMenu(QWidget* parent) : help_(parent), about_(parent) {}

void HelpMenu::mnuHelp_Click(const GameState& g, const WindowSurface& surface) {
    if (!May_Command(g, surface)) return;
    help_.Show();
}

void HelpMenu::mnuAbout_Click(const GameState& g, const WindowSurface& surface) {
    if (!May_Command(g, surface)) return;
    about_.Show();
}
