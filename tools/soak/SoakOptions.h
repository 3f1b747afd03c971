// What a soak run plays: how many games, from which seed, at which levels and with which users.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/sim/UserKind.h"

inline constexpr int kCustomLevel = 4;

struct SoakOptions {
    long games = 12000;
    std::uint64_t seed = 0;  // drawn at random unless given
    std::vector<int> levels{1, 2, 3, kCustomLevel};
    std::vector<UserKind> users{kUserKinds.begin(), kUserKinds.end()};
    // A game still running after this many turns is stopped and counted unfinished.
    int maxTurns = 40000;
    int threads = 1;
    bool markdown = false;  // the table also as Markdown, for the README
    bool help = false;
    // Plays the one game of this seed (as printed for a game that broke a rule).
    std::optional<std::uint64_t> gameSeed;
};

// Reads the command line; on a mistake gives nothing and says why in error.
std::optional<SoakOptions> Parse_Soak_Options(int argc, const char* const* argv, std::string& error);

// The help text.
const char* Soak_Usage();
