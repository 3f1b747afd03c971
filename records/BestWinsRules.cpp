#include "records/BestWinsRules.h"

#include <optional>
#include <string>

#include "core/CommandGate.h"
#include "core/GameState.h"
#include "records/BestWinsBook.h"
#include "records/BestWinsFile.h"
#include "records/BestWinsStore.h"
#include "records/BestWinsTable.h"
#include "records/BestWinsView.h"

namespace {

// Boxes 1..6 from the table, in index order.
void Fill_From_Table(const BestWinsTable& table, BestWinsView& d) {
    for (int i = 1; i <= 3; ++i) d.Set_Text(i, table.BestName[i]);
    for (int i = 1; i <= 3; ++i) d.Set_Text(3 + i, std::to_string(table.BestScore[i]));
}

// What the record dialog's showing at level changed. OK copies the level's own row: the other rows it shows
// are the table as it was when the showing began, which another game may have changed since.
std::optional<BestWinsChange> Change_Of_Showing(const BestWinsView& d, int level, int pct) {
    switch (d.Tag()) {
        case DialogTag::ClearThenOK: return BestWinsChange{};
        case DialogTag::OK: return BestWinsChange{level, d.Text(level), pct};
        default: return std::nullopt;
    }
}

}  // namespace

void Load_Best_Wins(BestWinsTable& table, BestWinsStore& file) {
    if (const auto bytes = file.Read()) {
        Parse_Best_Wins(*bytes, table);
    } else {
        Clear_Best_Wins(table);
    }
}

bool Save_Best_Wins(const BestWinsTable& table, BestWinsStore& file) {
    const std::string bytes = Format_Best_Wins(table);
    return file.Update([&bytes](const std::optional<std::string>&) { return bytes; });
}

void Update_Best_Wins(BestWinsBook& book, const GameState& g, BestWinsDialogHolder& dialog, BestWinsStore& file,
                      int pct) {
    const int level = g.Level;
    if (level < 1 || level > 3) {  // Custom games take no part, but a save left undone is tried again
        if (!book.unsaved.empty()) Save_Changes(book, file);
        return;
    }

    // No lock is held while the dialog waits for the user: another game may save meanwhile, and its record is
    // met again when this one saves.
    Look_Up(book, file);
    const BestWinsTable& table = book.table;
    if (table.BestScore[level] < pct) {
        BestWinsView& d = dialog.Touch();
        for (int i = 1; i <= 3; ++i) d.Set_Editable(i, false);
        d.Set_Editable(level, true);
        for (int i = 1; i <= 3; ++i) d.Set_Text(i, i == level ? std::string("YOU") : table.BestName[i]);
        for (int i = 1; i <= 3; ++i) {
            d.Set_Text(3 + i, std::to_string(i == level ? pct : int{table.BestScore[i]}));
        }
        d.Show_Modal();
        // Without a showing the dialog's Tag and boxes are what an earlier showing left: its OK or its clearing
        // is already in the table, so only a showing of this game's own changes anything.
        if (const auto change = Change_Of_Showing(dialog.Touch(), level, pct)) Make_Change(book, *change);
    }
    Save_Changes(book, file);
}

void mnuBest_Click(BestWinsBook& book, const GameState& g, const WindowSurface& surface, BestWinsDialogHolder& dialog,
                   BestWinsStore& file) {
    if (!May_Command(g, surface)) return;
    Look_Up(book, file);
    BestWinsView& d = dialog.Touch();
    Fill_From_Table(book.table, d);
    for (int box = 1; box <= 6; ++box) d.Set_Editable(box, false);
    d.Show_Modal();
    if (dialog.Touch().Tag() == DialogTag::ClearThenOK) {
        Make_Change(book, BestWinsChange{});
        Save_Changes(book, file);
    }
}

BestWinsKeeper::BestWinsKeeper(const GameState& state, const WindowSurface& surface, BestWinsDialogHolder& dialog,
                               BestWinsStore& file)
    : state_(state), surface_(surface), dialog_(dialog), file_(file) {}

void BestWinsKeeper::Load_Best_Wins() { ::Load_Best_Wins(book_.table, file_); }

void BestWinsKeeper::Update_Best_Wins(int pct) { ::Update_Best_Wins(book_, state_, dialog_, file_, pct); }

bool BestWinsKeeper::Save_Unsaved() { return book_.unsaved.empty() || Save_Changes(book_, file_); }

void BestWinsKeeper::mnuBest_Click() { ::mnuBest_Click(book_, state_, surface_, dialog_, file_); }

void ClearScore_Click(BestWinsView& dialog) {
    dialog.Set_Tag(DialogTag::Clear);
    for (int box = 1; box <= 6; ++box) dialog.Set_Editable(box, false);
    for (int box = 1; box <= 3; ++box) dialog.Set_Text(box, "NOBODY");
    for (int box = 4; box <= 6; ++box) dialog.Set_Text(box, "0");
}

void OKBut_Click(BestWinsView& dialog) {
    dialog.Set_Tag(dialog.Tag() == DialogTag::Clear ? DialogTag::ClearThenOK : DialogTag::OK);
    dialog.Hide();
}

void DnCare_Click(BestWinsView& dialog) {
    dialog.Set_Tag(DialogTag::NotInList);
    dialog.Hide();
}
