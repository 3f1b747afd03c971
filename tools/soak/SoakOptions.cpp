#include "tools/soak/SoakOptions.h"

#include <charconv>
#include <random>
#include <string_view>

const char* Soak_Usage() {
    return
    "usage: tessel_soak [--games N] [--seed S] [--level 1|2|3|4|all] [--user random|perfect|last12|all]\n"
    "                   [--max-turns T] [--threads K] [--quick] [--markdown] [--game-seed G] [--help]\n"
    "Plays N whole games headless (level 4 is Custom, at random sizes), checks the game's rules\n"
    "after every call, and prints speed, turns, unfinished games and the computer's share of sets.\n"
    "--quick plays a short run across all levels and users. --game-seed replays one game\n"
    "(give the --level and --user it was played with). Exits 1 when a rule was broken.\n";
}

namespace {

template <class Number>
bool Read(std::string_view text, Number& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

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

bool Read_Users(std::string_view text, std::vector<UserKind>& users) {
    if (text == "all") {
        users.assign(kUserKinds.begin(), kUserKinds.end());
        return true;
    }
    for (UserKind kind : kUserKinds) {
        if (User_Name(kind) == text) {
            users = {kind};
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<SoakOptions> Parse_Soak_Options(int argc, const char* const* argv, std::string& error) {
    SoakOptions o;
    bool seedGiven = false;
    bool quick = false;
    bool gamesGiven = false;
    bool maxTurnsGiven = false;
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
            ok = Read(value, o.seed);
            seedGiven = true;
        } else if (name == "--level") {
            ok = Read_Levels(value, o.levels);
        } else if (name == "--user") {
            ok = Read_Users(value, o.users);
        } else if (name == "--max-turns") {
            ok = Read(value, o.maxTurns) && o.maxTurns > 0;
            maxTurnsGiven = true;
        } else if (name == "--threads") {
            ok = Read(value, o.threads) && o.threads > 0;
        } else if (name == "--game-seed") {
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
    if (quick) {
        // Every level and user a score of times, and games that cannot end cut short:
        // a few seconds, for every test run.
        if (!gamesGiven) o.games = 480;
        if (!maxTurnsGiven) o.maxTurns = 2000;
    }
    if (!seedGiven) o.seed = std::random_device{}() | static_cast<std::uint64_t>(std::random_device{}()) << 32;
    return o;
}
