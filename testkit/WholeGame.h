// Playing one whole game for a simulated user, with the game's rules checked at every step.
#pragma once

#include "core/Board.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "flow/GameFlow.h"
#include "testkit/FakeSurface.h"
#include "testkit/GameInvariants.h"
#include "testkit/ProgramEnded.h"
#include "testkit/SimulatedUser.h"

enum class GameEnd { Finished, CutOff, RuleBroken };

// surface: the game's surface, whose watchers this call uses while it runs. start() deals the game, normally by
// Play_New_Game(game), which may run the computer's first turns.
// Then the user presses until the game ends (the end-of-game question must be
// answered No), a rule breaks, or TurnNo passes lastTurn.
template <class Start>
GameEnd Play_Whole_Game(Game& game, FakeSurface& surface, SimulatedUser& user, GameInvariants& rules, int lastTurn,
                        Start&& start) {
    const GameState& g = game.state;
    // The watchers refer to this call's arguments: they must not outlive it, however it ends.
    struct Unwatch {
        FakeSurface& s;
        ~Unwatch() {
            s.onSleep = nullptr;
            s.onPump = nullptr;
            s.onShow = nullptr;
        }
    } unwatch{surface};
    surface.onSleep = [&rules](int) { rules.At_Sleep(); };
    surface.onPump = [&rules] { rules.At_Pump(); };
    surface.onShow = [&rules, &user, &g](int cell) {
        rules.At_Show(cell);
        user.Saw(g, cell);
    };
    try {
        start();
        for (;;) {
            if (g.TurnNo > lastTurn) return GameEnd::CutOff;
            rules.Before_Pick(surface.Pointer());
            if (!rules.Kept()) return GameEnd::RuleBroken;
            const int cell = user.Choose(g);
            Play_Human_Pick(game, Col_Of(g, cell), Row_Of(g, cell));
            rules.After_Pick();
        }
    } catch (const ProgramEnded&) {
        rules.At_End();
    }
    return rules.Kept() ? GameEnd::Finished : GameEnd::RuleBroken;
}
