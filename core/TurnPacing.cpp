/*
 * Paces a turn's end with fixed pauses. Each covering wait is FlipTime turned to milliseconds: 1.5
 * gives 1500.
 */
#include "core/TurnPacing.h"

#include "core/Game.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "core/WindowSurface.h"

int Flip_Wait_Ms(const GameState& g) { return Round_Half_Even(g.FlipTime * 1000.0f); }

void Cover_Cards(Game& game, int slots) {
    WindowSurface& s = game.surface;
    s.Pump_Events();
    s.Sleep(kJudgePauseMs);
    for (int i = 1; i <= slots; ++i) {
        s.Sleep(Flip_Wait_Ms(game.state));
        s.Hide_Piece(i);
    }
}
