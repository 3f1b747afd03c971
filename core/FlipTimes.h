// The Flip Time menu's items: how long a face-up card stays before it is covered.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class WindowSurface;
struct GameState;

// The seconds of the items, in the menu's order: the one list the menu, the settings file and the tests read. Each
// is a sum of halves and quarters, exact in binary, so that a time read back compares equal.
inline constexpr std::array kFlipTimes{0.5f, 0.75f, 1.0f, 2.0f, 3.0f};

// The flip time of a first start.
inline constexpr float kFirstFlipTime = 1.0f;

// The item that sets these seconds, 1..kFlipTimes.size() (the menu's mnutime(item)); 0 for a time not on the menu.
constexpr int Flip_Time_Item(double seconds) {
    for (std::size_t i = 0; i < kFlipTimes.size(); ++i) {
        if (static_cast<double>(kFlipTimes[i]) == seconds) return static_cast<int>(i) + 1;
    }
    return 0;
}

// The item's seconds in their shortest decimal form, with a point: "0.5", "0.75", "1". The settings file writes
// them so, and the menu shows them with the language's decimal mark.
std::string Flip_Time_Digits(int item);

// The item's access key: one of its digits, none taken by another item (Digit_Access_Keys: with 1.5 on the menu,
// 0.5 takes its 0 and 1.5 its 5). The digits are the same in every language, so no translation can give two items
// one key.
char Flip_Time_Key(int item);

// Gives each number ("0.5", "12") one of its digits as its access key, no digit twice: the digits after a leading
// "0." first, in their order, then the others; a number gives its first choice up when a later one has no other
// digit free. One key per number, in their order; empty when they cannot all have one.
std::string Digit_Access_Keys(const std::vector<std::string>& numbers);

// Sets FlipTime to item 1..kFlipTimes.size() and moves the check mark to it, taking it off the other items in
// ascending order.
void Set_Flip_Time(GameState& g, WindowSurface& surface, int item);
