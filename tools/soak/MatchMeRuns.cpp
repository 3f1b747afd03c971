/*
 * Plays Match Me games headless on parallel jobs and sums them up. A run carries one player
 * through consecutive games, each game's standing moved on from the last one's set counts by
 * Match_Me_After_Game. Play_Match_Me_Runs pools the runs into per-game means and percentiles for
 * the CSV and summary writers. The sweep instead holds the computer's memory fixed at each point
 * and averages over many games.
 */
#include "tools/soak/MatchMeRuns.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "tools/soak/RunningMean.h"
#include "tools/soak/SoakGame.h"
#include "tools/soak/SoakRun.h"

std::vector<UserModel> Match_Me_Players() {
    return {UserModel{UserKind::LastOnBoard, 2}, UserModel{UserKind::LastOnBoard, 4}, UserModel{UserKind::LastOnBoard, 7},
            UserModel{UserKind::LastOnBoard, 12}, UserModel{UserKind::LastOnBoard, 24}, UserModel{UserKind::Best}};
}

namespace {

// Runs job(0..jobs-1) on that many threads, each taking the next job as it is free; the wall-clock seconds taken.
template <class Job>
double Run_Jobs(std::size_t jobs, int threads, Job&& job) {
    // Each fetch-and-increment hands out one job index, so no job runs twice and none is skipped.
    std::atomic<std::size_t> next{0};
    const auto start = std::chrono::steady_clock::now();
    {
        // The jthreads join as this block closes, so the time below is read only once every job
        // has returned.
        std::vector<std::jthread> workers;
        for (int k = 0; k < threads; ++k) {
            workers.emplace_back([&] {
                // A thread keeps drawing indices until one reaches jobs; a thread that finishes
                // early simply takes the next job, so uneven games spread over the threads.
                for (std::size_t j = next++; j < jobs; j = next++) job(j);
            });
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One run's record: the memory of each game and the player's share of its sets.
struct RunTrace {
    std::vector<int> cards;
    std::vector<double> share;
    int lateReversals = 0;
    long broken = 0;
    // Finished games whose own Match Me result differed from the tool's, counted only under the
    // default rule.
    long disagreements = 0;
};

RunTrace Play_One_Run(const MatchMeRunsPlan& plan, std::size_t player, int run) {
    RunTrace t;
    MatchMeStanding standing;
    standing.cards = plan.rule.startCards;
    standing.step = plan.rule.startStep;
    // The rule counts as the level's own when step and shrink match its constants; start cards are
    // not compared.
    const bool defaultRule = plan.rule.startStep == kMatchMeStartStep &&
                             plan.rule.shrinkNumerator == kMatchMeShrinkNumerator &&
                             plan.rule.shrinkDenominator == kMatchMeShrinkDenominator;
    for (int n = 0; n < plan.games; ++n) {
        // Seeded by player, run and game, so that a run plays the same games whichever others run beside it.
        const std::uint64_t index = (static_cast<std::uint64_t>(player) << 40) |
                                    (static_cast<std::uint64_t>(run) << 16) | static_cast<std::uint64_t>(n);
        const SoakGame game{kMatchMeLevel, plan.players[player], Game_Seed(plan.seed, index), standing};
        const SoakOutcome out = Play_Soak_Game(game, plan.maxTurns);
        if (out.end == GameEnd::RuleBroken) ++t.broken;
        // Pushed before the standing moves on, so entry n is the memory game n was played with.
        t.cards.push_back(standing.cards);
        // A game with no sets counts as a share of 0 rather than dividing by zero.
        t.share.push_back(out.totalSets > 0 ? 100.0 * out.humSets / out.totalSets : 0);
        // The tool's own step of the rule, from the game's set counts and the plan's rule; it
        // becomes the next game's standing.
        const MatchMeStanding next = Match_Me_After_Game(standing, out.humSets, out.pcSets, out.totalSets, plan.rule);
        // The game's own end ran the level's rule: with the same rule it must agree with the tool's.
        if (defaultRule && out.end == GameEnd::Finished && !(next == out.matchMe)) ++t.disagreements;
        // Only the second half counts: with 20 games, n from 10; a reversal is a set trend that
        // the next standing does not keep.
        if (2 * n >= plan.games && standing.trend != MatchMeTrend::None && next.trend != standing.trend) {
            ++t.lateReversals;
        }
        standing = next;
    }
    return t;
}

// The value at rank share of the sorted values (nearest rank).
double Percentile(std::vector<double> values, double share) {
    // No values give 0, so a column still gets a number.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank over indices 0..size-1: with 10 values, share 0.1 gives round(0.9) = 1, the
    // second smallest, and 0.9 gives round(8.1) = 8.
    const auto rank = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[rank];
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// Walks back from the last game while the mean share stays within low..high and returns the
// 1-based number of the first game of that final stretch, or 0 when the last game is already
// outside: shares 30, 45, 52, 48, 50 in 40..60 give 2.
int Settled_From(const std::vector<MatchMeGameFigures>& games, double low, double high) {
    int from = 0;
    for (std::size_t n = games.size(); n-- > 0;) {
        if (games[n].shareMean < low || games[n].shareMean > high) break;
        from = static_cast<int>(n) + 1;
    }
    return from;
}

MatchMeRunsResult Play_Match_Me_Runs(const MatchMeRunsPlan& plan) {
    const std::size_t players = plan.players.size();
    // One job per player and run: job j is player j / runs, run j % runs, so a player's runs sit
    // side by side in traces.
    const std::size_t jobs = players * static_cast<std::size_t>(plan.runs);
    // Each job writes only its own element, so the threads share this vector without a lock.
    std::vector<RunTrace> traces(jobs);
    MatchMeRunsResult result;
    result.seconds = Run_Jobs(jobs, plan.threads, [&](std::size_t j) {
        traces[j] = Play_One_Run(plan, j / static_cast<std::size_t>(plan.runs),
                                 static_cast<int>(j % static_cast<std::size_t>(plan.runs)));
    });
    for (std::size_t p = 0; p < players; ++p) {
        MatchMePlayerFigures f;
        f.player = plan.players[p];
        double reversals = 0;
        // Per game, the figures pool across the runs: mean and 10th and 90th percentiles of memory
        // and share.
        for (int n = 0; n < plan.games; ++n) {
            std::vector<double> cards, share;
            double atMost = 0;
            for (int r = 0; r < plan.runs; ++r) {
                const RunTrace& t = traces[p * static_cast<std::size_t>(plan.runs) + static_cast<std::size_t>(r)];
                cards.push_back(t.cards[static_cast<std::size_t>(n)]);
                share.push_back(t.share[static_cast<std::size_t>(n)]);
                atMost += t.cards[static_cast<std::size_t>(n)] == kMatchMeMostCards ? 1 : 0;
            }
            f.games.push_back({Mean(cards), Percentile(cards, 0.1), Percentile(cards, 0.9), Mean(share),
                               Percentile(share, 0.1), Percentile(share, 0.9), 100.0 * atMost / plan.runs});
        }
        for (int r = 0; r < plan.runs; ++r) {
            const RunTrace& t = traces[p * static_cast<std::size_t>(plan.runs) + static_cast<std::size_t>(r)];
            reversals += t.lateReversals;
            result.brokenGames += t.broken;
            result.ruleDisagreements += t.disagreements;
        }
        f.lateReversals = plan.runs ? reversals / plan.runs : 0;
        f.settledFrom = Settled_From(f.games);
        result.players.push_back(std::move(f));
    }
    return result;
}

void Write_Match_Me_Csv(std::ostream& csv, const MatchMeRunsPlan& plan, const MatchMeRunsResult& result) {
    // The header repeats the plan as a tessel_soak command line, so the file records how to make
    // it again.
    csv << "# Match Me: " << plan.games << " consecutive games, " << plan.runs
        << " runs of each player, each from a fresh standing (" << plan.rule.startCards << " cards, step "
        << plan.rule.startStep << ", shrunk by " << plan.rule.shrinkNumerator << "/" << plan.rule.shrinkDenominator
        << " at each reversal, " << kMatchMeFewestCards << ".." << kMatchMeMostCards << " cards).\n"
        << "# Made by: tessel_soak --match-me --runs " << plan.runs << " --match-me-games " << plan.games
        << " --start " << plan.rule.startCards << " --step " << plan.rule.startStep << " --shrink " << plan.rule.shrinkNumerator << "/"
        << plan.rule.shrinkDenominator << " --seed " << plan.seed << "\n"
        << "# cards: the computer's memory in that game over the runs (mean, 10th and 90th percentile); share: the\n"
        << "# player's share of the game's sets in percent, likewise; at_most: percent of runs at "
        << kMatchMeMostCards << " cards.\n"
        << "user,game,runs,cards_mean,cards_p10,cards_p90,share_mean,share_p10,share_p90,at_most\n";
    for (const MatchMePlayerFigures& p : result.players) {
        for (std::size_t n = 0; n < p.games.size(); ++n) {
            const MatchMeGameFigures& g = p.games[n];
            csv << User_Name(p.player) << "," << n + 1 << "," << plan.runs << "," << Fixed(g.cardsMean, 2) << ","
                << Fixed(g.cardsLow, 0) << "," << Fixed(g.cardsHigh, 0) << "," << Fixed(g.shareMean, 2) << ","
                << Fixed(g.shareLow, 1) << "," << Fixed(g.shareHigh, 1) << "," << Fixed(g.atMost, 1) << "\n";
        }
    }
    csv << "# " << Fixed(result.seconds, 1) << " s of play with " << plan.threads << " thread(s)\n";
}

void Write_Match_Me_Summary(std::ostream& out, const MatchMeRunsResult& result) {
    out << "player   settled from game   memory at the end (10th..90th)   share at the end (10th..90th)   "
           "at 64 cards   late reversals per run\n";
    for (const MatchMePlayerFigures& p : result.players) {
        if (p.games.empty()) continue;
        const MatchMeGameFigures& last = p.games.back();
        char line[200];
        // The empty strings fill %16s and %14s with spaces to line the numbers up under the
        // header; a settledFrom of 0 prints as never.
        std::snprintf(line, sizeof line, "%-8s %17s   %6.1f (%2.0f..%2.0f)%16s %5.1f %% (%2.0f..%3.0f)%14s %5.1f %%   %5.1f\n",
                      User_Name(p.player).c_str(), p.settledFrom ? std::to_string(p.settledFrom).c_str() : "never",
                      last.cardsMean, last.cardsLow, last.cardsHigh, "", last.shareMean, last.shareLow,
                      last.shareHigh, "", last.atMost, p.lateReversals);
        out << line;
    }
    out << "broken games: " << result.brokenGames << ", ends that disagreed with the rule: "
        << result.ruleDisagreements << ", " << Fixed(result.seconds, 1) << " s\n";
}

// Steps of 2 up to 16, then 4 from 20 to 32, then 8 from 40 to the most, so small memories are
// sampled closest.
std::vector<int> Match_Me_Sweep_Memories() {
    std::vector<int> cards;
    for (int c = kMatchMeFewestCards; c <= 16; c += 2) cards.push_back(c);
    for (int c = 20; c <= 32; c += 4) cards.push_back(c);
    for (int c = 40; c <= kMatchMeMostCards; c += 8) cards.push_back(c);
    return cards;
}

int Run_Match_Me_Sweep(const MatchMeRunsPlan& plan, long gamesPerPoint, std::ostream& csv, std::ostream& log) {
    const std::vector<int> memories = Match_Me_Sweep_Memories();
    const std::size_t players = plan.players.size();
    // One job per memory and player; here job j is memory j / players and player j % players, the
    // other way round from the runs.
    const std::size_t jobs = memories.size() * players;
    struct Point {
        RunningMean share, ahead, turns;
        long broken = 0;
    };
    std::vector<Point> points(jobs);
    const double seconds = Run_Jobs(jobs, plan.threads, [&](std::size_t j) {
        // The standing is never moved on, so every game of a point is played with the same memory.
        MatchMeStanding standing;
        standing.cards = memories[j / players];
        Point& p = points[j];
        for (long n = 0; n < gamesPerPoint; ++n) {
            // Seeded by memory, player and game, like the runs.
            const std::uint64_t index = (static_cast<std::uint64_t>(j) << 32) | static_cast<std::uint64_t>(n);
            const SoakGame game{kMatchMeLevel, plan.players[j % players], Game_Seed(plan.seed, index), standing};
            const SoakOutcome out = Play_Soak_Game(game, plan.maxTurns);
            if (out.end == GameEnd::RuleBroken) ++p.broken;
            // Broken and unfinished games are left out of the averages, though broken ones are
            // still counted.
            if (out.end != GameEnd::Finished) continue;
            p.share.Add(100.0 * out.pcSets / out.totalSets);
            // Each game adds 100 or 0, so the mean is the percent of games where the computer took
            // more sets than the player.
            p.ahead.Add(out.pcSets > out.humSets ? 100.0 : 0.0);
            p.turns.Add(out.turns);
        }
    });
    csv << "# Match Me's computer at each memory against the Match Me players, " << gamesPerPoint
        << " games a point. Made by: tessel_soak --match-me-sweep --games " << gamesPerPoint << " --seed "
        << plan.seed << "\n"
        << "# Share and ahead in percent, over the finished games; turns: of both players.\n"
        << "cards_in_mind,user,games,computer_share,computer_share_se,computer_ahead,computer_ahead_se,turns\n";
    long broken = 0;
    for (std::size_t j = 0; j < jobs; ++j) {
        const Point& p = points[j];
        broken += p.broken;
        csv << memories[j / players] << "," << User_Name(plan.players[j % players]) << "," << p.share.count << ","
            << Fixed(p.share.Mean(), 2) << "," << Fixed(p.share.Standard_Error(), 2) << ","
            << Fixed(p.ahead.Mean(), 2) << "," << Fixed(p.ahead.Standard_Error(), 2) << ","
            << Fixed(p.turns.Mean(), 1) << "\n";
    }
    csv << "# " << Fixed(seconds, 0) << " s of play with " << plan.threads << " thread(s)\n";
    log << "broken games: " << broken << ", " << Fixed(seconds, 1) << " s\n";
    // Exits with 1 when any game broke the rule, even though the whole table has been written.
    return broken == 0 ? 0 : 1;
}
