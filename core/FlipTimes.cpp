#include "core/FlipTimes.h"

#include <charconv>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/GameState.h"
#include "core/WindowSurface.h"

namespace {

// The digits an item may take as its key, best first: those after the leading "0." in their order, then the rest.
std::string Key_Choices(const std::string& digits) {
    const std::size_t skip = digits.rfind("0.", 0) == 0 ? 2 : 0;
    std::string choices;
    for (const std::string& part : {digits.substr(skip), digits.substr(0, skip)}) {
        for (const char c : part) {
            if (c >= '0' && c <= '9' && choices.find(c) == std::string::npos) choices += c;
        }
    }
    return choices;
}

}  // namespace

std::string Flip_Time_Digits(int item) {
    char text[32];
    const float seconds = kFlipTimes.at(static_cast<std::size_t>(item - 1));
    // Without a precision, the shortest text that reads back as the same float.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed);
    return std::string(text, written.ptr);
}

std::string Digit_Access_Keys(const std::vector<std::string>& numbers) {
    const std::size_t none = numbers.size();
    std::array<std::size_t, 10> owner;  // the number holding each digit as its key, or none
    owner.fill(none);
    // Finds number n a digit, moving the holder of a taken digit on to another of its choices where it has one
    // (an augmenting path); seen keeps one search from going round in circles.
    std::function<bool(std::size_t, std::array<bool, 10>&)> place = [&](std::size_t n, std::array<bool, 10>& seen) {
        for (const char c : Key_Choices(numbers[n])) {
            const auto digit = static_cast<std::size_t>(c - '0');
            if (seen[digit]) continue;
            seen[digit] = true;
            if (owner[digit] == none || place(owner[digit], seen)) {
                owner[digit] = n;
                return true;
            }
        }
        return false;
    };
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        std::array<bool, 10> seen{};
        if (!place(n, seen)) return {};
    }
    std::string keys(numbers.size(), '?');
    for (std::size_t digit = 0; digit < 10; ++digit) {
        if (owner[digit] != none) keys[owner[digit]] = static_cast<char>('0' + digit);
    }
    return keys;
}

char Flip_Time_Key(int item) {
    std::vector<std::string> numbers;
    for (int i = 1; i <= static_cast<int>(kFlipTimes.size()); ++i) numbers.push_back(Flip_Time_Digits(i));
    const std::string keys = Digit_Access_Keys(numbers);
    // A list of more than ten times, or of times that share too few digits, cannot be given keys.
    if (keys.empty()) throw std::logic_error("Flip Time items without a digit of their own for a key");
    return keys.at(static_cast<std::size_t>(item - 1));
}

void Set_Flip_Time(GameState& g, WindowSurface& surface, int item) {
    g.FlipTime = kFlipTimes.at(static_cast<std::size_t>(item - 1));
    for (int k = 1; k <= static_cast<int>(kFlipTimes.size()); ++k) surface.Set_Time_Check(k, k == item);
}
