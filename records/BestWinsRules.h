// What the game does with its Best Wins table: loads and saves it, offers it each result, shows it from the menu;
// BestWinsKeeper, which holds one game's book, file and dialog for these rules; and what the dialog's buttons do.
// Each of them looks at the file as it is then, so that games played side by side keep each other's records.
#pragma once

#include "core/BestWinsUpdater.h"
#include "records/BestWinsBook.h"

class BestWinsDialogHolder;
class BestWinsStore;
class BestWinsView;
class WindowSurface;
struct BestWinsTable;
struct GameState;

// The table from the file; the cleared table when there is none or it cannot be read. Creates no file.
void Load_Best_Wins(BestWinsTable& table, BestWinsStore& file);

// Writes the table whole. A failed write leaves the old file as it was; the game goes on without a word, so the
// result is only for tests.
bool Save_Best_Wins(const BestWinsTable& table, BestWinsStore& file);

// End of a game at g.Level with the user's percentage pct (0..100). At levels 1..3 the table is looked up in the
// file as it is now; a result above the level's best shows it in the record dialog. Only that showing's own
// change is kept: the name entered with the result (OK) while the result still beats the level's best, or the
// clearing (Clear Scores, then OK). Then the file is written, as it is by then with this game's changes, also
// when nothing changed; a change it could not write (another game held the file's lock) stays unsaved, for the
// next save. Custom games only write such changes, when there are any.
void Update_Best_Wins(BestWinsBook& book, const GameState& g, BestWinsDialogHolder& dialog, BestWinsStore& file,
                      int pct);

// The menu's view of the table as the file holds it now (with this game's unsaved changes), read-only; only
// Clear Scores then OK changes it, and writes at once. Does nothing while a command may not run.
void mnuBest_Click(BestWinsBook& book, const GameState& g, const WindowSurface& surface, BestWinsDialogHolder& dialog,
                   BestWinsStore& file);

// The game's Best Wins: its book, the file that holds it and the dialog that shows it, for the end of every game
// and for the menu. The window's service holds one on tessel.dat; the tests' headless games hold their own.
class BestWinsKeeper final : public BestWinsUpdater {
public:
    // state: read for the level and whether a command may run. Everything is kept by reference.
    BestWinsKeeper(const GameState& state, const WindowSurface& surface, BestWinsDialogHolder& dialog,
                   BestWinsStore& file);

    void Load_Best_Wins();                    // at startup
    void Update_Best_Wins(int pct) override;  // end of game
    void mnuBest_Click();                     // does nothing unless May_Command(state, surface)
    // Writes the changes no save could write yet (another game held the file's lock, say). True when none is left.
    bool Save_Unsaved();

    BestWinsBook& Book() { return book_; }

private:
    const GameState& state_;
    const WindowSurface& surface_;
    BestWinsDialogHolder& dialog_;
    BestWinsStore& file_;
    BestWinsBook book_;
};

// What the Best Wins dialog's buttons do; the window and the tests' stand-in share them.

// Tag Clear; all six boxes read-only, names "NOBODY", percentages "0". The dialog stays
// open and the table is not touched: only OKBut turns this into a clearing.
void ClearScore_Click(BestWinsView& dialog);

// Tag ClearThenOK after Clear Scores, otherwise OK; hides the dialog.
void OKBut_Click(BestWinsView& dialog);

// Tag NotInList; hides the dialog.
void DnCare_Click(BestWinsView& dialog);
