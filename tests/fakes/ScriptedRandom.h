// A random source for tests: plays back scripted values, then falls back to a seeded generator.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>

#include "core/RandomSource.h"

class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::uint32_t seed = 1) : engine_(seed) {}

    void Reseed() override {
        ++reseeds;
        if (auto it = afterReseed.find(reseeds); it != afterReseed.end()) script = it->second;
    }
    float Next() override {
        ++draws;
        if (!script.empty()) {
            const float u = script.front();
            script.pop_front();
            return u;
        }
        return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    }

    std::deque<float> script;  // values handed out first, in order
    // Values that replace the script at the n-th reseed (1-based): a new game
    // reseeds for the deal and again for the lot of who begins.
    std::map<int, std::deque<float>> afterReseed;
    int reseeds = 0;
    int draws = 0;

private:
    std::mt19937 engine_;
};
