// What a soak run plays: how many games, from which seed, at which levels and with which users.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Levels.h"
#include "core/MatchMe.h"
#include "testkit/UserModel.h"

// A memory sweep's games per round, the standard error in percentage points
// below which a point stops, and the turn after which a game is stopped: 2000
// turns of Expert are some seven hours at the table, and most Expert games
// against a person's memory would go on far longer.
inline constexpr long kSweepGames = 1000;
inline constexpr double kSweepStandardError = 1.0;
inline constexpr int kSweepMaxTurns = 2000;

struct SoakOptions {
    long games = 12000;  // in all; with sweep, in each round of a point
    std::uint64_t seed = 0;  // drawn at random unless given
    std::vector<int> levels{1, 2, 3, kCustomLevel};
    std::vector<UserModel> users{kUserModels.begin(), kUserModels.end()};
    // A game still running after this many turns is stopped and counted unfinished.
    int maxTurns = 40000;
    int threads = 1;
    bool markdown = false;  // the table also as Markdown, for docs/strength.md
    bool sweep = false;     // a memory sweep (MemorySweep.h) instead of the table
    bool matchMe = false;   // runs of Match Me games (MatchMeRuns.h) instead of the table
    bool matchMeSweep = false;  // Match Me's computer at each memory against each Match Me player
    int runs = 200;         // with matchMe: runs of each player
    int matchMeGames = 100;  // with matchMe: consecutive games of a run
    MatchMeRule rule{};     // with matchMe: the staircase tried
    double standardError = kSweepStandardError;
    bool help = false;
    // Plays the one game of this seed (as printed for a game that broke a rule).
    std::optional<std::uint64_t> gameSeed;
};

// Reads the command line; on a mistake gives nothing and says why in error.
std::optional<SoakOptions> Parse_Soak_Options(int argc, const char* const* argv, std::string& error);

// The help text.
const char* Soak_Usage();
