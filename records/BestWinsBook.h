// What one game knows of the Best Wins table: the table as its file held it at the last look, and the changes
// this game made that no save has written yet. Another game may save between two looks; a save applies this
// game's changes to the file as it is then, so that neither game loses the other's record.
#pragma once

#include <string>
#include <vector>

#include "records/BestWinsTable.h"

class BestWinsStore;

// One change a game makes to the table.
struct BestWinsChange {
    int level = 0;     // 1..3: a record entered at that level; 0: the table cleared (Clear Scores, then OK)
    std::string name;  // the record's name, UTF-8
    int pct = 0;       // the record's percentage
};

struct BestWinsBook {
    BestWinsTable table;                  // the file's table at the last look, with the unsaved changes applied
    std::vector<BestWinsChange> unsaved;  // oldest first
};

// A record is entered only while it still beats its level's best: another game may have done better meanwhile.
void Apply_Change(BestWinsTable& table, const BestWinsChange& change);

// Adds the change to the book, to its table at once and to the file at the next save.
void Make_Change(BestWinsBook& book, const BestWinsChange& change);

// The table as the file holds it now (cleared when there is none or it cannot be read), with the unsaved changes.
void Look_Up(BestWinsBook& book, BestWinsStore& file);

// Under the file's lock: the file as it is now, with the unsaved changes, written back; once written, nothing is
// unsaved. The table becomes what was written, or what would have been. A file that cannot be read now is not
// written, and the table stays as it was.
bool Save_Changes(BestWinsBook& book, BestWinsStore& file);
