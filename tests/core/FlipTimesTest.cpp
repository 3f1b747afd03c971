// The Flip Time items: their seconds as the settings file writes them, and their access keys.
#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "core/FlipTimes.h"

namespace {

// Rule: every number gets one of its own digits, no digit twice; a number gives its first choice up to a later
// one that has no other digit free, and numbers that cannot all have one get none.
TEST(FlipTimeKeys, EachNumberGetsADigitOfItsOwn) {
    struct Case {
        std::vector<std::string> numbers;
        std::string keys;
    };
    const Case cases[] = {
        {{"0.5", "0.75", "1", "2", "3"}, "57123"},
        {{"0.5", "0.75", "1", "1.5", "2", "3"}, "071523"},  // 1.5 has only 1 and 5: 0.5 moves on to its 0
        {{"10", "1"}, "01"},
        {{"0.25", "0.5", "1", "2"}, "5012"},  // 2 wants the 2 of 0.25, which moves on to 5, and 0.5 to 0
        {{"1", "11"}, ""},
        {{"0.5", "5", "0.05"}, ""},
    };
    for (const Case& c : cases) {
        std::string numbers;
        for (const std::string& n : c.numbers) numbers += n + " ";
        EXPECT_EQ(Digit_Access_Keys(c.numbers), c.keys) << numbers;
    }
}

// Rule: on the menu as it is, each item's key is one of its digits and no two items share one, and each item's
// seconds are written so that they read back as the same time.
TEST(FlipTimeKeys, TheMenusItemsHaveKeysOfTheirOwnAndReadBack) {
    std::set<char> keys;
    for (int item = 1; item <= static_cast<int>(kFlipTimes.size()); ++item) {
        const std::string digits = Flip_Time_Digits(item);
        const char key = Flip_Time_Key(item);
        EXPECT_NE(digits.find(key), std::string::npos) << "key " << key << " of " << digits;
        EXPECT_TRUE(keys.insert(key).second) << "key " << key << " of " << digits << " taken twice";
        double seconds = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
        EXPECT_EQ(Flip_Time_Item(seconds), item) << digits;
    }
    EXPECT_EQ(Flip_Time_Item(1.25), 0) << "a time not on the menu";
}

}  // namespace
