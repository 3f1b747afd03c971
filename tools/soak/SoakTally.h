// The figures of a soak run, summed by level and user, and the table they are printed as.
#pragma once

#include <map>
#include <ostream>
#include <utility>

#include "testkit/UserModel.h"
#include "tools/soak/RunningMean.h"
#include "tools/soak/SoakGame.h"

struct SoakCell {
    long games = 0;
    long unfinished = 0;
    long broken = 0;
    // Over finished games only: an unfinished game has no final share yet.
    RunningMean turns;  // turns of both players
    RunningMean share;  // the computer's share of the game's sets, in percent
    RunningMean ahead;  // 100 when the computer took more sets than the user, else 0
    // Over every game not broken, an unfinished one as it stood when stopped: a
    // game that cannot end still shows who was taking its sets. The share counts
    // only games in which a set was taken by then.
    RunningMean shareSoFar;
    RunningMean aheadSoFar;
    RunningMean setsSoFar;  // sets taken by either player

    void Add(const SoakOutcome& game);
    void Add(const SoakCell& other);
    long Finished() const { return games - unfinished - broken; }
};

class SoakTally {
public:
    void Add(int level, UserModel user, const SoakOutcome& game) { cells_[{level, user}].Add(game); }
    void Add(const SoakTally& other);
    SoakCell Total() const;
    const std::map<std::pair<int, UserModel>, SoakCell>& Cells() const { return cells_; }
    // One row per level and user: games, finished games, and over the finished
    // ones the mean turns of both players, the computer's mean share of the sets
    // and how often it took more than the user.
    void Print(std::ostream& out) const;
    // The same rows as a Markdown table.
    void Print_Markdown(std::ostream& out) const;

private:
    std::map<std::pair<int, UserModel>, SoakCell> cells_;
};

const char* Level_Name(int level);
