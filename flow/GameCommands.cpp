/*
 * The Game menu's New and Exit handlers: each acts only when May_Command allows, then deals a new
 * game or quits.
 */
#include "flow/GameCommands.h"

#include "core/CommandGate.h"
#include "core/Game.h"
#include "flow/GameFlow.h"

void mnuNew_Click(Game& game) {
    if (!May_Command(game.state, game.surface)) return;
    Play_New_Game(game);
}

void mnuExit_Click(Game& game) {
    if (!May_Command(game.state, game.surface)) return;
    game.surface.Quit_Game();
}
