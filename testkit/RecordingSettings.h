// A settings keeper that keeps nothing on disk: it records what the commands had it keep, in order, and with a
// surface, among the surface's calls at the virtual time of each.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SettingsKeeper.h"
#include "testkit/FakeSurface.h"

class RecordingSettings final : public SettingsKeeper {
public:
    explicit RecordingSettings(FakeSurface* surface = nullptr) : surface_(surface) {}

    // "Level_Chosen(Level,Equals,Couples,RecallSize)".
    void Level_Chosen(const GameState& g) override {
        Keep("Level_Chosen(" + std::to_string(g.Level) + "," + std::to_string(g.Equals) + "," +
             std::to_string(g.Couples) + "," + std::to_string(g.RecallSize) + ")");
    }
    // "Flip_Time_Chosen(item)".
    void Flip_Time_Chosen(int item) override { Keep("Flip_Time_Chosen(" + std::to_string(item) + ")"); }
    // "Match_Me_Played(cards,step,games,bestBeaten)".
    void Match_Me_Played(const MatchMeStanding& s) override {
        Keep("Match_Me_Played(" + std::to_string(s.cards) + "," + std::to_string(s.step) + "," +
             std::to_string(s.games) + "," + std::to_string(s.bestBeaten) + ")");
    }

    std::vector<std::string> kept;

private:
    void Keep(std::string text) {
        if (surface_ && surface_->recording) surface_->calls.push_back({surface_->nowMs, text});
        kept.push_back(std::move(text));
    }

    FakeSurface* surface_;
};
