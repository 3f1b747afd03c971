/*
 * Handlers for the New and Exit menu items; each does nothing unless May_Command allows a command
 * now.
 */
#include "core/GameCommands.h"

#include "core/CommandGate.h"
#include "core/Game.h"
#include "core/NewGame.h"

void mnuNew_Click(Game& game) {
    if (!May_Command(game.state, game.surface)) return;
    New_Game(game);
}

void mnuExit_Click(Game& game) {
    if (!May_Command(game.state, game.surface)) return;
    game.surface.Quit_Game();
}
