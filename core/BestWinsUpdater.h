// How a finished game offers its result to the Best Wins table.
#pragma once

class BestWinsUpdater {
public:
    virtual ~BestWinsUpdater() = default;
    // pct: the user's share of all sets, 0..100, remainder dropped.
    virtual void Update_Best_Wins(int pct) = 0;
};
