// The Best Wins table: the best result at each of the levels 1..3 and the name that goes with it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct BestWinsTable {
    // Indexed by level 1..3; entry 0 is never used. Names are UTF-8.
    std::array<std::string, 4> BestName{};
    // The user's share of a game's sets in percent; a file edited by hand may give up to 255.
    std::array<std::uint8_t, 4> BestScore{};
};

// Names "NOBODY", scores 0. Does not save.
void Clear_Best_Wins(BestWinsTable& table);
