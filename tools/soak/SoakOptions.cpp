/*
 * Turns the command line into a SoakOptions and holds the help text that describes it. Bare
 * switches only set a flag. Any other word takes the next argument as its value and must read
 * whole and lie in range, or parsing stops with a message in error. Mode defaults are applied
 * after the loop, so switches may come in any order. Those defaults replace only what the command
 * line left unset, and a seed is drawn when none was given.
 */
#include "tools/soak/SoakOptions.h"

#include <charconv>
#include <random>
#include <string_view>

// The defaults quoted here for --sweep (1000 games, --se 1, 2000 turns) are kSweepGames,
// kSweepStandardError and kSweepMaxTurns; the --match-me ones are SoakOptions' runs and
// matchMeGames.
const char* Soak_Usage() {
    return
    "usage: tessel_soak [--games N] [--seed S] [--level 1|2|3|4|all] [--user USER|all]\n"
    "                   [--max-turns T] [--threads K] [--quick] [--markdown] [--game-seed G]\n"
    "       tessel_soak --sweep [--games N] [--se E] [--level 1|2|3|all] [--max-turns T] [--seed S]\n"
    "                   [--threads K]\n"
    "       tessel_soak --match-me [--runs R] [--match-me-games G] [--start C] [--step S] [--shrink A/B]\n"
    "                   [--seed S] [--threads K]\n"
    "       tessel_soak --match-me-sweep [--games N] [--seed S] [--threads K]\n"
    "       tessel_soak --help\n"
    "Plays N whole games headless (level 4 is Custom, at random sizes), checks the game's rules\n"
    "after every call, and prints speed, unfinished games and, over the finished ones, the mean\n"
    "turns of both players, the computer's mean share of the sets and how often it took more.\n"
    "--quick plays a short run across all levels and users. --game-seed replays one game\n"
    "(give the --level and --user it was played with). Exits 1 when a rule was broken.\n"
    "\n"
    "Users (every one watches the computer's cards too, as a person at the board would):\n"
    "  random   remembers nothing and turns any card on the board.\n"
    "  perfect  remembers every card ever shown. Plays a set it knows whole; once a card is\n"
    "           up, turns the cards it remembers of the smallest face up, even when they\n"
    "           cannot make the set; else a card it has not seen.\n"
    "  shownN   plays like perfect but remembers only the last N cards shown, cards of sets\n"
    "           already taken among them (shown12 was called last12 before).\n"
    "  lastN    keeps in mind the last N cards it saw that are still on the board: a taken card\n"
    "           is forgotten at once, and the cards up in this turn count among the N. Plays a\n"
    "           set it knows whole; otherwise turns a card it does not know first, and turns\n"
    "           known cards of the face up only when they complete the set.\n"
    "  best     plays like lastN with every card still on the board in mind.\n"
    "  all      random, perfect, shown12, last12 and best.\n"
    "\n"
    "--sweep plays user lastN against each fixed level (all three unless --level gives one)\n"
    "for N from 2 up to every card on the board, and writes a CSV: per level and N, the\n"
    "computer's share of the sets and how often it is ahead, each with its standard error.\n"
    "Each point plays rounds of --games games (default 1000 here) until both standard errors\n"
    "are under --se percentage points (default 1). Games stopped at --max-turns (default 2000\n"
    "here) count as they stood then; at a point with such games only the error of how often\n"
    "the computer is ahead must settle. The CSV goes to standard output, progress to standard\n"
    "error.\n"
    "\n"
    "--match-me plays R runs (default 200) of G consecutive Match Me games (default 100)\n"
    "against each of last2, last4, last7, last12, last24 and best, each run from a fresh\n"
    "standing, the computer's memory moved after every game by the level's rule, or by a\n"
    "staircase of start memory C, start step S and shrink A/B to try another. Writes a CSV of\n"
    "the memory and the player's share by game number (mean, 10th and 90th percentile) to\n"
    "standard output and a summary to standard error.\n"
    "\n"
    "--match-me-sweep plays N games (default 1000) of Match Me's computer at each memory from\n"
    "2 to 64 cards against each of those players, and writes a CSV: per memory and player, the\n"
    "computer's share of the sets and how often it is ahead, each with its standard error.\n";
}

namespace {

// Succeeds only when from_chars reports no error and has consumed the whole text. So "12x" stops
// at 'x' and fails, as do "", leading spaces, a value out of the type's range, and "-1" for an
// unsigned type.
template <class Number>
bool Read(std::string_view text, Number& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

// "all" means the three fixed levels and Custom; a number must lie in 1..kCustomLevel, so the
// Match Me level cannot be chosen here.
bool Read_Levels(std::string_view text, std::vector<int>& levels) {
    if (text == "all") {
        levels = {1, 2, 3, kCustomLevel};
        return true;
    }
    int level = 0;
    if (!Read(text, level) || level < 1 || level > kCustomLevel) return false;
    levels = {level};
    return true;
}

// On an unknown name, users keeps its old value and the false return makes the caller report a bad
// value.
bool Read_Users(std::string_view text, std::vector<UserModel>& users) {
    if (text == "all") {
        users.assign(kUserModels.begin(), kUserModels.end());
        return true;
    }
    const auto user = Parse_User(text);
    if (user) users = {*user};
    return user.has_value();
}

}  // namespace

// The ...Given flags record which values came from the command line, so that the mode defaults set
// after the loop do not overwrite them. An option given twice keeps its last value.
std::optional<SoakOptions> Parse_Soak_Options(int argc, const char* const* argv, std::string& error) {
    SoakOptions o;
    bool seedGiven = false;
    bool quick = false;
    bool gamesGiven = false;
    bool maxTurnsGiven = false;
    bool levelsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--quick") {
            quick = true;
            continue;
        }
        if (name == "--help") {
            o.help = true;
            continue;
        }
        if (name == "--markdown") {
            o.markdown = true;
            continue;
        }
        if (name == "--sweep") {
            o.sweep = true;
            continue;
        }
        if (name == "--match-me") {
            o.matchMe = true;
            continue;
        }
        if (name == "--match-me-sweep") {
            o.matchMeSweep = true;
            continue;
        }
        // This is reached for any word not matched above, before it is known to be an option. So
        // an unknown word at the very end is reported as "missing value", not as "unknown option".
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(name);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        bool ok = false;
        if (name == "--games") {
            ok = Read(value, o.games) && o.games > 0;
            gamesGiven = true;
        } else if (name == "--seed") {
            // Any 64-bit value is accepted, 0 included; seedGiven keeps the random draw below from
            // replacing it.
            ok = Read(value, o.seed);
            seedGiven = true;
        } else if (name == "--level") {
            ok = Read_Levels(value, o.levels);
            levelsGiven = true;
        } else if (name == "--user") {
            ok = Read_Users(value, o.users);
        } else if (name == "--max-turns") {
            ok = Read(value, o.maxTurns) && o.maxTurns > 0;
            maxTurnsGiven = true;
        } else if (name == "--se") {
            ok = Read(value, o.standardError) && o.standardError > 0;
        } else if (name == "--threads") {
            ok = Read(value, o.threads) && o.threads > 0;
        } else if (name == "--runs") {
            ok = Read(value, o.runs) && o.runs > 0;
        } else if (name == "--match-me-games") {
            ok = Read(value, o.matchMeGames) && o.matchMeGames > 0;
        } else if (name == "--start") {
            // The start memory must lie within the Match Me bounds, and the step within
            // 1..kMatchMeMostCards.
            ok = Read(value, o.rule.startCards) && o.rule.startCards >= kMatchMeFewestCards &&
                 o.rule.startCards <= kMatchMeMostCards;
        } else if (name == "--step") {
            ok = Read(value, o.rule.startStep) && o.rule.startStep > 0 && o.rule.startStep <= kMatchMeMostCards;
        } else if (name == "--shrink") {
            // A/B is split at the first slash, and both sides must read whole, with 0 < A <= B.
            // For example, "2/3" gives 2 and 3, and "1/1" is accepted, while "3/2", "0/3" and "2/"
            // are rejected.
            const std::size_t slash = value.find('/');
            ok = slash != std::string_view::npos && Read(value.substr(0, slash), o.rule.shrinkNumerator) &&
                 Read(value.substr(slash + 1), o.rule.shrinkDenominator) && o.rule.shrinkNumerator > 0 &&
                 o.rule.shrinkNumerator <= o.rule.shrinkDenominator;
        } else if (name == "--game-seed") {
            // Any 64-bit value; having gameSeed set at all is what asks for the one-game replay.
            std::uint64_t g = 0;
            ok = Read(value, g);
            o.gameSeed = g;
        } else {
            error = "unknown option " + std::string(name);
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + std::string(name) + ": " + std::string(value);
            return std::nullopt;
        }
    }
    // Levels and users already default to all of them, so quick only shortens the run and caps the
    // turns.
    if (quick) {
        // Every level and user a score of times, and games that cannot end cut short:
        // a few seconds, for every test run.
        if (!gamesGiven) o.games = 480;
        if (!maxTurnsGiven) o.maxTurns = 2000;
    }
    // "--level all" gives four levels and is silently narrowed to 1, 2 and 3. Only a single level
    // survives, and a single Custom level is refused. Since quick never sets gamesGiven, "--quick
    // --sweep" ends with 1000 games and 2000 turns.
    if (o.sweep) {
        // A memory sweep is about the fixed levels: a Custom board changes from game to game.
        if (!levelsGiven || o.levels.size() > 1) o.levels = {1, 2, 3};
        if (o.levels.front() == kCustomLevel) {
            error = "--sweep plays the fixed levels 1, 2 and 3 only";
            return std::nullopt;
        }
        if (!gamesGiven) o.games = kSweepGames;
        if (!maxTurnsGiven) o.maxTurns = kSweepMaxTurns;
    }
    // Only the game count changes here; maxTurns keeps its default or given value.
    if (o.matchMeSweep && !gamesGiven) o.games = kSweepGames;
    // Two 32-bit draws fill the low and high halves. The seed is stored so that logs and CSV
    // headers print it and the run can be repeated with --seed.
    if (!seedGiven) o.seed = std::random_device{}() | static_cast<std::uint64_t>(std::random_device{}()) << 32;
    return o;
}
