#include "records/BestWinsRules.h"

#include <string>

#include "core/CommandGate.h"
#include "core/GameState.h"
#include "records/BestWinsDialogHolder.h"
#include "records/BestWinsFile.h"
#include "records/BestWinsStore.h"
#include "records/BestWinsTable.h"

namespace {

// Boxes 1..6 from the table, in index order.
void Fill_From_Table(const BestWinsTable& table, BestWinsView& d) {
    for (int i = 1; i <= 3; ++i) d.Set_Text(i, table.BestName[i]);
    for (int i = 1; i <= 3; ++i) d.Set_Text(3 + i, std::to_string(table.BestScore[i]));
}

}  // namespace

void Load_Best_Wins(BestWinsTable& table, BestWinsStore& file) {
    if (const auto bytes = file.Read()) {
        Parse_Best_Wins(*bytes, table);
    } else {
        Clear_Best_Wins(table);
    }
}

bool Save_Best_Wins(const BestWinsTable& table, BestWinsStore& file) { return file.Write(Format_Best_Wins(table)); }

void Update_Best_Wins(BestWinsTable& table, const GameState& g, BestWinsDialogHolder& dialog, BestWinsStore& file,
                      int pct) {
    const int level = g.Level;
    if (level < 1 || level > 3) return;  // Custom games take no part

    if (table.BestScore[level] < pct) {
        BestWinsView& d = dialog.Touch();
        for (int i = 1; i <= 3; ++i) d.Set_Editable(i, false);
        d.Set_Editable(level, true);
        for (int i = 1; i <= 3; ++i) d.Set_Text(i, i == level ? std::string("YOU") : table.BestName[i]);
        for (int i = 1; i <= 3; ++i) {
            d.Set_Text(3 + i, std::to_string(i == level ? pct : int{table.BestScore[i]}));
        }
        d.Show_Modal();
    }

    // Without a showing this meets what the last one left: its boxes then hold the table itself,
    // so the table stays as it is.
    BestWinsView& d = dialog.Touch();
    const DialogTag tag = d.Tag();
    if (tag == DialogTag::ClearThenOK) {
        Clear_Best_Wins(table);
    } else if (tag == DialogTag::OK) {
        for (int i = 1; i <= 3; ++i) {
            table.BestName[i] = d.Text(i);
            table.BestScore[i] = Parse_Score(d.Text(3 + i)).value_or(0);
        }
    }
    Save_Best_Wins(table, file);
}

void mnuBest_Click(BestWinsTable& table, const GameState& g, const WindowSurface& surface, BestWinsDialogHolder& dialog,
                   BestWinsStore& file) {
    if (!May_Command(g, surface)) return;
    BestWinsView& d = dialog.Touch();
    Fill_From_Table(table, d);
    for (int box = 1; box <= 6; ++box) d.Set_Editable(box, false);
    d.Show_Modal();
    if (dialog.Touch().Tag() == DialogTag::ClearThenOK) {
        Clear_Best_Wins(table);
        Save_Best_Wins(table, file);
    }
}
