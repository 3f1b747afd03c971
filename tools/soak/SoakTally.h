// The figures of a soak run, summed by level and user, and the table they are printed as.
#pragma once

#include <map>
#include <ostream>
#include <utility>

#include "tools/sim/UserKind.h"
#include "tools/soak/SoakGame.h"

struct SoakCell {
    long games = 0;
    long unfinished = 0;
    long broken = 0;
    // Over finished games only: an unfinished game has no share yet.
    long long turns = 0;
    long long pcSets = 0;
    long long allSets = 0;
    long pcAhead = 0;  // games in which the computer took more sets than the user

    void Add(const SoakOutcome& game);
    void Add(const SoakCell& other);
    long Finished() const { return games - unfinished - broken; }
};

class SoakTally {
public:
    void Add(int level, UserKind user, const SoakOutcome& game) { cells_[{level, user}].Add(game); }
    void Add(const SoakTally& other);
    SoakCell Total() const;
    // One row per level and user: games, unfinished, turns per finished game,
    // the computer's share of the sets and how often it took more than the user.
    void Print(std::ostream& out) const;
    // The same rows as a Markdown table.
    void Print_Markdown(std::ostream& out) const;

private:
    std::map<std::pair<int, UserKind>, SoakCell> cells_;
};

const char* Level_Name(int level);
