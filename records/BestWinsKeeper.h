// The game's Best Wins: its book, the file that holds it and the dialog that shows it, for the end of every game
// and for the menu. The window's service holds one on tessel.dat; the tests' headless games hold their own.
#pragma once

#include "core/BestWinsUpdater.h"
#include "records/BestWinsBook.h"

class BestWinsDialogHolder;
class BestWinsStore;
class WindowSurface;
struct GameState;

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
