// What the game does with its Best Wins table: loads and saves it, offers it each result, shows it from the menu.
#pragma once

class BestWinsDialogHolder;
class BestWinsStore;
class WindowSurface;
struct BestWinsTable;
struct GameState;

// The table from the file; the cleared table when there is none or it cannot be read. Creates no file.
void Load_Best_Wins(BestWinsTable& table, BestWinsStore& file);

// Writes the table. A failed write leaves the old file and the table as they were; the game
// goes on without a word, so the result is only for tests.
bool Save_Best_Wins(const BestWinsTable& table, BestWinsStore& file);

// End of a game at g.Level with the user's percentage pct (0..100). A result above the level's
// best shows the record dialog; at levels 1..3 the dialog's Tag is then read, whether shown now
// or left by an earlier showing, and the file rewritten. Custom games touch nothing.
void Update_Best_Wins(BestWinsTable& table, const GameState& g, BestWinsDialogHolder& dialog, BestWinsStore& file,
                      int pct);

// The menu's view of the table, read-only; only Clear Scores then OK changes it, and writes at once.
// Does nothing while a command may not run.
void mnuBest_Click(BestWinsTable& table, const GameState& g, const WindowSurface& surface, BestWinsDialogHolder& dialog,
                   BestWinsStore& file);
