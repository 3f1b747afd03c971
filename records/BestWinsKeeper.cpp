/*
 * Forwards each method to the like-named free function with the kept references and this keeper's
 * book_.
 */
#include "records/BestWinsKeeper.h"

#include "records/BestWinsRules.h"

BestWinsKeeper::BestWinsKeeper(const GameState& state, const WindowSurface& surface, BestWinsDialogHolder& dialog,
                               BestWinsStore& file)
    : state_(state), surface_(surface), dialog_(dialog), file_(file) {}

void BestWinsKeeper::Load_Best_Wins() { ::Load_Best_Wins(book_.table, file_); }

void BestWinsKeeper::Update_Best_Wins(int pct) { ::Update_Best_Wins(book_, state_, dialog_, file_, pct); }

// With nothing unsaved, no write is tried and the result is true.
bool BestWinsKeeper::Save_Unsaved() { return book_.unsaved.empty() || Save_Changes(book_, file_); }

void BestWinsKeeper::mnuBest_Click() { ::mnuBest_Click(book_, state_, surface_, dialog_, file_); }
