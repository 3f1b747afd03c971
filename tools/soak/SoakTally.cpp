/*
 * Sums soak game outcomes into one cell per level and user, and prints those cells as a
 * fixed-width table or a Markdown table. Each outcome enters its cell through SoakCell::Add(const
 * SoakOutcome&). Separate tallies merge by adding their cells key by key, and Total folds every
 * cell into one. Both printers build their rows through For_Each_Row, so the two tables list the
 * same rows in the map's key order.
 */
#include "tools/soak/SoakTally.h"

#include <cstdio>
#include <string>

void SoakCell::Add(const SoakOutcome& game) {
    ++games;
    // A cut-off game counts as unfinished but still falls through to the so-far means below.
    if (game.end == GameEnd::CutOff) ++unfinished;
    // A broken game is counted and then kept out of every mean.
    if (game.end == GameEnd::RuleBroken) {
        ++broken;
        return;
    }
    // A tie counts as not ahead: 3 sets to 3 gives 0.
    const double pcAhead = game.pcSets > game.humSets ? 100.0 : 0.0;
    const int taken = game.pcSets + game.humSets;
    // Skips games with no set taken yet, which also avoids dividing by zero.
    if (taken > 0) shareSoFar.Add(100.0 * game.pcSets / taken);
    aheadSoFar.Add(pcAhead);
    setsSoFar.Add(taken);
    // Only finished games reach the final means.
    if (game.end != GameEnd::Finished) return;
    turns.Add(game.turns);
    // The share is over the game's total sets: 5 of 12 gives 41.7 %.
    share.Add(100.0 * game.pcSets / game.totalSets);
    ahead.Add(pcAhead);
}

void SoakCell::Add(const SoakCell& other) {
    games += other.games;
    unfinished += other.unfinished;
    broken += other.broken;
    turns.Add(other.turns);
    share.Add(other.share);
    ahead.Add(other.ahead);
    shareSoFar.Add(other.shareSoFar);
    aheadSoFar.Add(other.aheadSoFar);
    setsSoFar.Add(other.setsSoFar);
}

void SoakTally::Add(const SoakTally& other) {
    // operator[] makes any cell that is missing here, so a key found only in other is copied in.
    for (const auto& [key, cell] : other.cells_) cells_[key].Add(cell);
}

SoakCell SoakTally::Total() const {
    SoakCell total;
    for (const auto& [key, cell] : cells_) total.Add(cell);
    return total;
}

// Any level not listed, 4 among them, prints as Custom.
const char* Level_Name(int level) {
    switch (level) {
        case 1: return "Beginner";
        case 2: return "Intermediate";
        case 3: return "Expert";
        case 5: return "Match Me";
        default: return "Custom";
    }
}

namespace {

struct Row {
    std::string level, user, games, finished, turns, share, ahead;
};

// A mean with one decimal, and a unit; "-" over no values.
std::string Mean(const RunningMean& m, const char* unit) {
    // An empty mean prints as "-" instead of a number.
    if (m.count == 0) return "-";
    char text[32];
    // For example, 41.666 with " %" becomes "41.7 %".
    std::snprintf(text, sizeof text, "%.1f%s", m.Mean(), unit);
    return text;
}

template <class Emit>
void For_Each_Row(const std::map<std::pair<int, UserModel>, SoakCell>& cells, Emit emit) {
    for (const auto& [key, c] : cells) {
        // Finished() is games minus unfinished minus broken.
        emit(Row{Level_Name(key.first), User_Name(key.second), std::to_string(c.games), std::to_string(c.Finished()),
                 Mean(c.turns, ""), Mean(c.share, " %"), Mean(c.ahead, " %")});
    }
}

}  // namespace

void SoakTally::Print(std::ostream& out) const {
    char line[200];
    auto put = [&](const Row& r) {
        // The widths match the header row, which goes through the same put, so the columns line
        // up. snprintf cuts any line longer than the buffer.
        std::snprintf(line, sizeof line, "%-13s %-8s %8s %9s %22s %17s %15s\n", r.level.c_str(), r.user.c_str(),
                      r.games.c_str(), r.finished.c_str(), r.turns.c_str(), r.share.c_str(), r.ahead.c_str());
        out << line;
    };
    put({"level", "user", "games", "finished", "turns of both players", "computer's share", "computer ahead"});
    For_Each_Row(cells_, put);
}

void SoakTally::Print_Markdown(std::ostream& out) const {
    out << "| Level | User | Games | Finished | Turns of both players | Computer's share of the sets | Computer ahead |\n"
        << "|---|---|---:|---:|---:|---:|---:|\n";
    For_Each_Row(cells_, [&out](const Row& r) {
        out << "| " << r.level << " | " << r.user << " | " << r.games << " | " << r.finished << " | " << r.turns
            << " | " << r.share << " | " << r.ahead << " |\n";
    });
}
