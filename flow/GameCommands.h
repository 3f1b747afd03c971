// The Game menu's New and Exit commands; each does nothing while the game is busy.
#pragma once

struct Game;

void mnuNew_Click(Game& game);
void mnuExit_Click(Game& game);
