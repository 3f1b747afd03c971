// The pauses of a turn and the covering of its face-up cards.
#pragma once

struct Game;
struct GameState;

// After a turn's last card is shown, before the covering begins.
inline constexpr int kJudgePauseMs = 700;
// Before each card the computer turns.
inline constexpr int kComputerCardPauseMs = 600;

// One covering wait: FlipTime in milliseconds.
int Flip_Wait_Ms(const GameState& g);

// Pumps once so that the last card and the counters are on screen, pauses,
// then hides slots 1..slots one by one, each after the flip time.
void Cover_Cards(Game& game, int slots);
