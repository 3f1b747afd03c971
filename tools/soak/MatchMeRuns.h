// The Match Me mode of the soak tool: runs of consecutive Match Me games against each simulated player, the
// computer's memory moved after each game by the level's rule, and where the memory and the player's share go.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/MatchMe.h"
#include "testkit/UserModel.h"

// The players of the mode: from a short memory to a perfect one.
std::vector<UserModel> Match_Me_Players();

struct MatchMeRunsPlan {
    std::vector<UserModel> players = Match_Me_Players();
    int runs = 200;   // independent runs of each player, each from a fresh standing
    int games = 100;  // consecutive games in a run
    MatchMeRule rule{};
    std::uint64_t seed = 0;
    int maxTurns = 2000;  // a Beginner game never comes near it; a guard only
    int threads = 1;
};

// What happened at one game number over all runs of a player.
struct MatchMeGameFigures {
    double cardsMean = 0, cardsLow = 0, cardsHigh = 0;  // the computer's memory in that game: mean, 10th, 90th
    double shareMean = 0, shareLow = 0, shareHigh = 0;  // the player's share of the sets in percent, likewise
    double atMost = 0;                                  // percent of runs whose memory was at the upper bound
};

struct MatchMePlayerFigures {
    UserModel player{UserKind::Best};
    std::vector<MatchMeGameFigures> games;  // index 0 is game 1
    // The first game from which on the mean share stays within 40..60 %; 0 when it never settles there.
    int settledFrom = 0;
    // Reversals of direction per run, over its last half: the staircase's restlessness where it should rest.
    double lateReversals = 0;
};

struct MatchMeRunsResult {
    std::vector<MatchMePlayerFigures> players;
    long brokenGames = 0;       // games that broke a rule of the game
    long ruleDisagreements = 0;  // games whose end moved the standing other than the rule says (default rule only)
    double seconds = 0;
};

MatchMeRunsResult Play_Match_Me_Runs(const MatchMeRunsPlan& plan);

// The first game from which on every mean share lies within low..high percent; 0 when the last one does not.
int Settled_From(const std::vector<MatchMeGameFigures>& games, double low = 40, double high = 60);

// The CSV (comment lines first, saying how it was made), one line per player and game number.
void Write_Match_Me_Csv(std::ostream& csv, const MatchMeRunsPlan& plan, const MatchMeRunsResult& result);
// The summary for docs/strength.md: per player, when the mean share settles, the memory and the spread at the end.
void Write_Match_Me_Summary(std::ostream& out, const MatchMeRunsResult& result);

// The memories the sweep plays Match Me's computer at: every second card to 16, then wider steps to 64.
std::vector<int> Match_Me_Sweep_Memories();
// Match Me's computer at each of those memories against each of the plan's players, gamesPerPoint games each: a CSV
// of its share of the sets and how often it is ahead. 1 when a game broke a rule, else 0.
int Run_Match_Me_Sweep(const MatchMeRunsPlan& plan, long gamesPerPoint, std::ostream& csv, std::ostream& log);
