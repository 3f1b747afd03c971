// A Best Wins table that keeps nothing, for games played headless.
#pragma once

#include "core/BestWinsUpdater.h"

class NullBestWins final : public BestWinsUpdater {
public:
    void Update_Best_Wins(int) override {}
};
