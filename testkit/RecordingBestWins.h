// A Best Wins stand-in that records the results offered to it and the virtual time of each offer.
#pragma once

#include <vector>

#include "core/BestWinsUpdater.h"
#include "testkit/FakeSurface.h"

class RecordingBestWins : public BestWinsUpdater {
public:
    explicit RecordingBestWins(FakeSurface* surface = nullptr) : surface_(surface) {}
    void Update_Best_Wins(int pct) override {
        offered.push_back(pct);
        if (surface_) surface_->calls.push_back({surface_->nowMs, "Update_Best_Wins(" + std::to_string(pct) + ")"});
    }
    std::vector<int> offered;

private:
    FakeSurface* surface_;
};
