/*
 * Keeps a game's Best Wins table in step with a shared file: each change is applied at once and
 * queued, and each look or save rebuilds the table from the file as it is now, then replays the
 * queue in order.
 */
#include "records/BestWinsBook.h"

#include "records/BestWinsFile.h"
#include "records/BestWinsStore.h"

namespace {

BestWinsTable Table_Of(const std::optional<std::string>& bytes) {
    BestWinsTable table;
    if (bytes) {
        Parse_Best_Wins(*bytes, table);
    } else {
        Clear_Best_Wins(table);
    }
    return table;
}

void Apply_All(BestWinsTable& table, const std::vector<BestWinsChange>& changes) {
    for (const BestWinsChange& change : changes) Apply_Change(table, change);
}

}  // namespace

void Apply_Change(BestWinsTable& table, const BestWinsChange& change) {
    if (change.level == 0) {
        Clear_Best_Wins(table);
    } else if (change.level >= 1 && change.level <= 3 && change.pct > table.BestScore[change.level]) {
        table.BestName[change.level] = change.name;
        table.BestScore[change.level] = static_cast<std::uint8_t>(change.pct);
    }
}

void Make_Change(BestWinsBook& book, const BestWinsChange& change) {
    book.unsaved.push_back(change);
    Apply_Change(book.table, change);
}

void Look_Up(BestWinsBook& book, BestWinsStore& file) {
    book.table = Table_Of(file.Read());
    Apply_All(book.table, book.unsaved);
}

bool Save_Changes(BestWinsBook& book, BestWinsStore& file) {
    const bool written = file.Update([&book](const std::optional<std::string>& now) {
        book.table = Table_Of(now);
        Apply_All(book.table, book.unsaved);
        return Format_Best_Wins(book.table);
    });
    // Only a successful write empties the queue; otherwise the changes stay to be replayed at the
    // next save.
    if (written) book.unsaved.clear();
    return written;
}
