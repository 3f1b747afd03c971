// The Match Me level: the Beginner board against a computer whose memory follows the user's results, so that over
// a few games the user takes about half the sets. The rule that moves the memory after each finished game.
#pragma once

#include <cstdint>

#include "core/Levels.h"

struct GameState;
class WindowSurface;

// Level 5, after Custom in the Game menu.
inline constexpr int kMatchMeLevel = 5;
static_assert(kLevels[kMatchMeLevel - 1].word == "matchme");

// The computer's memory at Match Me, in cards (RecallSize): it starts with Beginner's and stays within the bounds,
// from one pair to the whole Beginner board.
inline constexpr int kMatchMeStartCards = 12;
inline constexpr int kMatchMeFewestCards = 2;
inline constexpr int kMatchMeMostCards = 64;

// A staircase: the memory goes up by the step when the user took more than half the sets of a finished game, down
// when fewer, and stays on a tie. Each reversal of direction shrinks the step, so the memory settles where the
// user wins about one game in two. The start step and the shrink were tuned by the soak tool's Match Me mode
// (docs/strength.md, "Match Me"): a large start step finds a player far from Beginner's memory in a few games.
inline constexpr int kMatchMeStartStep = 6;
inline constexpr int kMatchMeShrinkNumerator = 1;  // the step times 1/2 at each reversal, rounded, never below 1
inline constexpr int kMatchMeShrinkDenominator = 2;

struct MatchMeRule {
    int startCards = kMatchMeStartCards;  // the memory of a first start
    int startStep = kMatchMeStartStep;
    int shrinkNumerator = kMatchMeShrinkNumerator;
    int shrinkDenominator = kMatchMeShrinkDenominator;
};

enum class MatchMeTrend : std::uint8_t { None, Up, Down };

// Where the user stands at Match Me; kept between runs with the settings.
struct MatchMeStanding {
    int cards = kMatchMeStartCards;       // the computer's memory for the next game, 2..64
    int step = kMatchMeStartStep;         // cards the next move goes, 1 or more
    MatchMeTrend trend = MatchMeTrend::None;  // the direction of the last move; None before the first
    int games = 0;                        // finished Match Me games counted, ties included
    int bestBeaten = 0;                   // the most cards at which the user took more than half; 0: never yet
    // Games finished against the earlier Match Me computer, which played only sets it knew whole: a settings file
    // of that version moved a standing that means nothing against the careful one, so it starts afresh and
    // only this count is kept, for Match Me History to say so.
    int earlierGames = 0;

    bool operator==(const MatchMeStanding&) const = default;
};

// The standing after a game of humSets and pcSets of totalSets. A game not finished (its sets not all taken: left
// by a new game, another level or the end of the program) changes nothing. A tie counts as a game and moves nothing.
MatchMeStanding Match_Me_After_Game(const MatchMeStanding& s, int humSets, int pcSets, int totalSets,
                                    const MatchMeRule& rule = {});

// Sets Level 5 with the Beginner board and the standing's memory as RecallSize.
void Set_Match_Me_Level(GameState& g);

// The window's one display of the computer's memory: g.RecallSize at Match Me, none at any other level.
void Show_Match_Me_Memory(const GameState& g, WindowSurface& surface);
