// A random source for tests: plays back scripted values; where none are scripted, a seeded generator's.
#pragma once

#include <gtest/gtest.h>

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
        if (auto it = afterReseed.find(reseeds); it != afterReseed.end()) {
            script = it->second;
            scripted_ = true;
        } else {
            // A stretch the test did not script may run out of nothing.
            scripted_ = !script.empty();
        }
    }
    float Next() override {
        ++draws;
        if (!script.empty()) {
            scripted_ = true;
            const float u = script.front();
            script.pop_front();
            return u;
        }
        // A stretch between two reseeds is scripted whole or not at all: a test that scripts too few draws would
        // otherwise go on with the generator's values without noticing.
        if (scripted_) {
            ADD_FAILURE() << "the scripted draws ran out at draw " << draws << " after reseed " << reseeds;
            scripted_ = false;
        }
        return Unit_From_Bits(engine_());
    }

    std::deque<float> script;  // values handed out first, in order
    // Values that replace the script at the n-th reseed (1-based): a new game
    // reseeds for the deal and again for the lot of who begins.
    std::map<int, std::deque<float>> afterReseed;
    int reseeds = 0;
    int draws = 0;

private:
    std::mt19937 engine_;
    bool scripted_ = false;  // the draws since the last reseed came from a script
};
