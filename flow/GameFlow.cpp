#include "flow/GameFlow.h"

#include "core/BestWinsUpdater.h"
#include "core/Game.h"
#include "core/GameNews.h"
#include "core/GameState.h"
#include "core/HumanTurn.h"
#include "core/LogicText.h"
#include "core/MatchMe.h"
#include "core/NewGame.h"
#include "core/Opponent.h"
#include "core/SettingsKeeper.h"
#include "core/WindowSurface.h"

void Play_New_Game(Game& game) {
    if (New_Game(game) == Player::Computer) Play_PC_Turn(game);
}

void Play_Human_Pick(Game& game, int col, int row) {
    WindowSurface& s = game.surface;
    switch (Human_Pick(game, col, row)) {
        case TurnEnd::Open:
            return;
        case TurnEnd::GameOver:
            End_Of_Game(game);
            break;
        case TurnEnd::NoSet:
            // The turn was told with the user's last card (Human_Pick).
            s.Set_Label_Colour(Player::Computer, LabelColour::Red);
            s.Set_Label_Colour(Player::Human, LabelColour::Black);
            Play_PC_Turn(game);
            break;
        case TurnEnd::SetTaken:
            break;
    }
    // Presses handled during the computer's turn met a turn still closing; now the user picks again.
    Open_Human_Turn(game.state);
}

void Play_PC_Turn(Game& game) {
    const TurnEnd end = game.opponent.Play_Turn(game);
    if (end == TurnEnd::GameOver) {
        End_Of_Game(game);
        return;  // the labels keep showing the computer's turn
    }
    if (end == TurnEnd::SetTaken) Play_PC_Turn(game);  // a set earns another turn, nested in this one
    game.surface.Set_Label_Colour(Player::Computer, LabelColour::Black);
    game.surface.Set_Label_Colour(Player::Human, LabelColour::Red);
    // Only the turn that took no set passes the turn on; the frames around it, unwinding after their sets, set the
    // labels again but tell nothing: the turn was told once, or a new game dealt meanwhile told who begins.
    if (end == TurnEnd::NoSet) Announce_Turn(game.surface, Player::Human);
}

void End_Of_Game(Game& game) {
    GameState& g = game.state;
    if (g.Level == kMatchMeLevel) {
        // Moved and kept before the question: a No ends the program inside it.
        g.MatchMe = Match_Me_After_Game(g.MatchMe, g.HumSets, g.PCSets, g.TotalSets);
        g.RecallSize = static_cast<std::uint16_t>(g.MatchMe.cards);
        game.settings.Match_Me_Played(g.MatchMe);
        Show_Match_Me_Memory(g, game.surface);
    }
    const int pct = g.HumSets * 100 / g.TotalSets;  // remainder dropped
    game.bestWins.Update_Best_Wins(pct);
    if (game.surface.Ask_Yes_No(Logic_Text("GameText", "  Do you want to play again?!!"),
                                Logic_Text("GameText", "End of Game"))) {
        Play_New_Game(game);
    } else {
        game.surface.Quit_Game();
    }
}
