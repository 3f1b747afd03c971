#include "core/TurnPacing.h"

#include "core/BestWinsUpdater.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/NewGame.h"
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

void End_Of_Game(Game& game) {
    const GameState& g = game.state;
    const int pct = g.HumSets * 100 / g.TotalSets;  // remainder dropped
    game.bestWins.Update_Best_Wins(pct);
    if (game.surface.Ask_Yes_No("  Do you want to play again?!!", "End of Game")) {
        New_Game(game);
    } else {
        game.surface.Quit_Game();
    }
}
