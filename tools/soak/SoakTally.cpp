#include "tools/soak/SoakTally.h"

#include <cstdio>
#include <string>

void SoakCell::Add(const SoakOutcome& game) {
    ++games;
    if (game.end == GameEnd::CutOff) ++unfinished;
    if (game.end == GameEnd::RuleBroken) ++broken;
    if (game.end != GameEnd::Finished) return;
    turns += game.turns;
    pcSets += game.pcSets;
    allSets += game.totalSets;
    if (game.pcSets > game.humSets) ++pcAhead;
}

void SoakCell::Add(const SoakCell& other) {
    games += other.games;
    unfinished += other.unfinished;
    broken += other.broken;
    turns += other.turns;
    pcSets += other.pcSets;
    allSets += other.allSets;
    pcAhead += other.pcAhead;
}

void SoakTally::Add(const SoakTally& other) {
    for (const auto& [key, cell] : other.cells_) cells_[key].Add(cell);
}

SoakCell SoakTally::Total() const {
    SoakCell total;
    for (const auto& [key, cell] : cells_) total.Add(cell);
    return total;
}

const char* Level_Name(int level) {
    switch (level) {
        case 1: return "Beginner";
        case 2: return "Intermediate";
        case 3: return "Expert";
        default: return "Custom";
    }
}

namespace {

struct Row {
    std::string level, user, games, unfinished, turns, share, ahead;
};

std::string Percent(long long part, long long whole) {
    if (whole == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

template <class Emit>
void For_Each_Row(const std::map<std::pair<int, UserKind>, SoakCell>& cells, Emit emit) {
    for (const auto& [key, c] : cells) {
        const long finished = c.Finished();
        emit(Row{Level_Name(key.first), std::string(User_Name(key.second)), std::to_string(c.games),
                 std::to_string(c.unfinished), finished ? std::to_string(c.turns / finished) : "-",
                 Percent(c.pcSets, c.allSets), Percent(c.pcAhead, finished)});
    }
}

}  // namespace

void SoakTally::Print(std::ostream& out) const {
    char line[160];
    auto put = [&](const Row& r) {
        std::snprintf(line, sizeof line, "%-13s %-8s %8s %11s %11s %17s %15s\n", r.level.c_str(), r.user.c_str(),
                      r.games.c_str(), r.unfinished.c_str(), r.turns.c_str(), r.share.c_str(), r.ahead.c_str());
        out << line;
    };
    put({"level", "user", "games", "unfinished", "turns/game", "computer's share", "computer ahead"});
    For_Each_Row(cells_, put);
}

void SoakTally::Print_Markdown(std::ostream& out) const {
    out << "| Level | User | Games | Unfinished | Turns per game | Computer's share of the sets | Computer ahead |\n"
        << "|---|---|---:|---:|---:|---:|---:|\n";
    For_Each_Row(cells_, [&out](const Row& r) {
        out << "| " << r.level << " | " << r.user << " | " << r.games << " | " << r.unfinished << " | " << r.turns
            << " | " << r.share << " | " << r.ahead << " |\n";
    });
}
