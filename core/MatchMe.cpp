/*
 * Moves the Match Me standing by a staircase after each finished game, and sets the level and the
 * shown memory from that standing.
 */
#include "core/MatchMe.h"

#include <algorithm>

#include "core/GameState.h"
#include "core/Levels.h"
#include "core/WindowSurface.h"

namespace {

// The step after a reversal: step x numerator / denominator, to the nearest card (halves up), at least 1.
int Shrunk(int step, const MatchMeRule& rule) {
    // Adding the denominator before dividing by twice it rounds halves up: step 3 with 1/2 gives
    // (6 + 2) / 4 = 2.
    const int shrunk = (2 * step * rule.shrinkNumerator + rule.shrinkDenominator) / (2 * rule.shrinkDenominator);
    return std::max(1, shrunk);
}

}  // namespace

MatchMeStanding Match_Me_After_Game(const MatchMeStanding& s, int humSets, int pcSets, int totalSets,
                                    const MatchMeRule& rule) {
    // Counts of an unfinished or impossible game return the standing unchanged, without counting
    // the game.
    if (totalSets <= 0 || humSets < 0 || pcSets < 0 || humSets + pcSets != totalSets) return s;
    MatchMeStanding next = s;
    ++next.games;
    if (2 * humSets == totalSets) return next;
    const bool userAhead = 2 * humSets > totalSets;
    if (userAhead) next.bestBeaten = std::max(next.bestBeaten, s.cards);
    const MatchMeTrend direction = userAhead ? MatchMeTrend::Up : MatchMeTrend::Down;
    // Only a reversal shrinks the step; the first decisive game, with trend None, keeps it.
    if (s.trend != MatchMeTrend::None && s.trend != direction) next.step = Shrunk(s.step, rule);
    next.trend = direction;
    const int moved = s.cards + (userAhead ? next.step : -next.step);
    // For example, 62 cards with step 6 after a user win gives 68, which is clamped to 64.
    next.cards = std::clamp(moved, kMatchMeFewestCards, kMatchMeMostCards);
    return next;
}

void Set_Match_Me_Level(GameState& g) {
    Set_Fixed_Level(g, 1);
    g.Level = kMatchMeLevel;
    g.RecallSize = static_cast<std::uint16_t>(std::clamp(g.MatchMe.cards, kMatchMeFewestCards, kMatchMeMostCards));
}

void Show_Match_Me_Memory(const GameState& g, WindowSurface& surface) {
    surface.Show_Match_Me_Memory(g.Level == kMatchMeLevel ? g.RecallSize : 0);
}
