#include "tools/soak/MemorySweep.h"

#include <cstdio>
#include <string>

#include "core/Levels.h"
#include "tools/soak/SoakRun.h"

std::vector<int> Memory_Steps(int cells) {
    std::vector<int> steps;
    int step = 2;
    for (int cards = 2; cards < cells; cards += step) {
        if (cells - cards < step / 2) break;
        steps.push_back(cards);
        if (cards >= 16 && cards == 8 * step) step *= 2;
    }
    steps.push_back(cells);
    return steps;
}

int Fixed_Level_Cells(int level) {
    const LevelRow& row = kFixedLevels.at(static_cast<std::size_t>(level - 1));
    return row.rows * row.cols;
}

namespace {

// A point plays at least one round, and stops here even if its errors are still
// too large: a guard against a figure that will not settle, never reached so far.
constexpr long kMostGamesPerPoint = 40000;

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "" over no values, so that a spreadsheet or plot shows a gap, not a zero.
std::string Mean_Or_Blank(const RunningMean& m, int decimals) { return m.count ? Fixed(m.Mean(), decimals) : ""; }

void Print_Header(std::ostream& csv, const SoakOptions& o) {
    csv << "# The computer against a user who keeps the last N cards still on the board in mind and plays well\n"
        << "# (tessel_soak --user lastN). Made by: tessel_soak --sweep --games " << o.games << " --se "
        << o.standardError << " --max-turns " << o.maxTurns << " --seed " << o.seed << "\n"
        << "# Each point plays rounds of " << o.games << " games until the standard errors are under "
        << o.standardError << " points (that of the share\n"
        << "# only where every game ended). Games stopped at " << o.maxTurns
        << " turns are unfinished; share, ahead and sets are taken\n"
        << "# from every game, an unfinished one as it stood when stopped (the share over the games in which\n"
        << "# a set was taken by then). Share and ahead in percent; sets: taken by either player, a mean\n"
        << "# per game; turns: of both players, a mean over finished games.\n"
        << "level,level_name,cards_in_mind,games,unfinished,computer_share,computer_share_se,"
           "computer_ahead,computer_ahead_se,sets,turns\n";
}

void Print_Point(std::ostream& csv, int level, int cards, const SoakCell& c) {
    csv << level << "," << Level_Name(level) << "," << cards << "," << c.games << "," << c.unfinished << ","
        << Mean_Or_Blank(c.shareSoFar, 2) << "," << Fixed(c.shareSoFar.Standard_Error(), 2) << ","
        << Fixed(c.aheadSoFar.Mean(), 2) << "," << Fixed(c.aheadSoFar.Standard_Error(), 2) << ","
        << Fixed(c.setsSoFar.Mean(), 2) << "," << Mean_Or_Blank(c.turns, 1) << std::endl;
}

}  // namespace

int Run_Memory_Sweep(const SoakOptions& o, std::ostream& csv, std::ostream& log) {
    log << "memory sweep, seed " << o.seed << ": rounds of " << o.games << " games, standard errors under "
        << o.standardError << " points, at most " << o.maxTurns << " turns each, " << o.threads << " thread(s)"
        << std::endl;
    Print_Header(csv, o);
    SoakRun all;
    for (int level : o.levels) {
        for (int cards : Memory_Steps(Fixed_Level_Cells(level))) {
            const UserModel user{UserKind::LastOnBoard, cards};
            // Seeded by level and memory, so that a point plays the same games whichever others run with it.
            RunPlan round{{{level, user}}, Game_Seed(o.seed, static_cast<std::uint64_t>(level * 1000 + cards)),
                          0, 0, o.maxTurns, o.threads, false};
            SoakTally point;
            double seconds = 0;
            for (;;) {
                round.end = round.first + o.games;
                SoakRun run = Play_Run(round);
                point.Add(run.tally);
                seconds += run.seconds;
                all.broken.insert(all.broken.end(), run.broken.begin(), run.broken.end());
                round.first = round.end;
                const SoakCell& c = point.Cells().begin()->second;
                // A share is a figure of games that ended. Where games stop unfinished, the few sets
                // taken by then make a share with a wide error that more games hardly narrow: there
                // only how often the computer is ahead has to settle.
                const bool shareSettled = c.unfinished > 0 || c.shareSoFar.Standard_Error() < o.standardError;
                const bool settled = shareSettled && c.aheadSoFar.Standard_Error() < o.standardError;
                if (settled || round.end >= kMostGamesPerPoint) break;
            }
            const SoakCell& c = point.Cells().begin()->second;
            Print_Point(csv, level, cards, c);
            log << "  " << Level_Name(level) << ", " << User_Name(user) << ": " << c.games << " games, "
                << Fixed(seconds, 1) << " s" << std::endl;
            all.seconds += seconds;
        }
    }
    csv << "# " << Fixed(all.seconds, 0) << " s of play with " << o.threads << " thread(s)\n";
    return Report_Rules(log, all);
}
