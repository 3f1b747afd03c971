// The tests' scripted random source: a stretch between reseeds is scripted whole, or the test fails.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "testkit/ScriptedRandom.h"

namespace {

// Rule: scripted values come first and in order; a stretch with no script draws from the seeded generator.
TEST(ScriptedRandom, PlaysTheScriptThenTheGenerator) {
    ScriptedRandom r(3);
    r.afterReseed[1] = {0.25f, 0.75f};
    r.Reseed();
    EXPECT_EQ(r.Next(), 0.25f);
    EXPECT_EQ(r.Next(), 0.75f);
    r.Reseed();  // an unscripted stretch
    for (int i = 0; i < 100; ++i) {
        const float u = r.Next();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
}

// Rule: a scripted stretch that runs out before the next reseed fails the test, once.
TEST(ScriptedRandom, RunningOutOfAScriptFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom r;
            r.afterReseed[1] = {0.5f};
            r.Reseed();
            r.Next();
            r.Next();
            r.Next();
        },
        "scripted draws ran out");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom r;
            r.script = {0.5f};
            r.Next();
            r.Next();
        },
        "scripted draws ran out");
}

}  // namespace
