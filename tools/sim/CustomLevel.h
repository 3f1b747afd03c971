// Setting up a Custom board directly, with the numbers a user would choose in its two dialogs.
#pragma once

struct GameState;

// equals 2..10, couples 10..55 (raised as the level command raises them), depth
// at least 1; a depth above the raised couples is held to it.
void Set_Custom_Level(GameState& g, int equals, int couples, int depth);
