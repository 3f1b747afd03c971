// The memory sweep's points: from 2 cards up to the whole board, spread evenly on a log scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tools/soak/MemorySweep.h"

namespace {

// Rule: the fixed levels are swept at these sizes, the whole board last.
TEST(MemorySweep, FixedLevelSteps) {
    const std::vector<int> upTo64{2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64};
    EXPECT_EQ(Fixed_Level_Cells(1), 64);
    EXPECT_EQ(Memory_Steps(64), upTo64);
    std::vector<int> expert = upTo64;
    expert.insert(expert.end(), {80, 96, 112, 128, 160, 192, 224, 256, 320, 400});
    EXPECT_EQ(Memory_Steps(Fixed_Level_Cells(3)), expert);
    // 224 would stand one card short of the board.
    std::vector<int> intermediate = upTo64;
    intermediate.insert(intermediate.end(), {80, 96, 112, 128, 160, 192, 225});
    EXPECT_EQ(Memory_Steps(Fixed_Level_Cells(2)), intermediate);
}

// Rule: on every board size the steps rise from 2 to the whole board, and no step is more than
// three eighths of the size it starts from (beyond the first few), so no stretch of the curve goes unseen.
TEST(MemorySweep, StepsCoverEveryBoard) {
    for (int cells = 3; cells <= 550; ++cells) {
        SCOPED_TRACE(::testing::Message() << cells << " cells");
        const std::vector<int> steps = Memory_Steps(cells);
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps.front(), 2);
        EXPECT_EQ(steps.back(), cells);
        for (std::size_t i = 1; i < steps.size(); ++i) {
            EXPECT_GT(steps[i], steps[i - 1]);
            EXPECT_LE(steps[i] - steps[i - 1], std::max(2, steps[i - 1] * 3 / 8));
        }
    }
}

}  // namespace
