#include "core/HumanTurn.h"

#include "core/Board.h"
#include "core/Game.h"
#include "core/GameNews.h"
#include "core/GameState.h"
#include "core/Opponent.h"
#include "core/Picks.h"
#include "core/TurnPacing.h"
#include "core/WindowSurface.h"

TurnEnd Human_Pick(Game& game, int col, int row) {
    GameState& g = game.state;
    WindowSurface& s = game.surface;
    const int cell = Cell_Of(g, col, row);
    if (Is_Taken(g, cell)) return TurnEnd::Open;
    if (g.PickNo > g.Equals) return TurnEnd::Open;  // the previous turn is still being closed
    if (Is_Picked(g, cell)) return TurnEnd::Open;

    game.opponent.Human_Card_Turned(g, cell);
    Add_Pick(g, cell);
    s.Show_Piece(col, row, cell, g.PickNo);
    Announce_Card(s, cell);
    ++g.PickNo;
    if (g.PickNo != g.Equals + 1) return TurnEnd::Open;

    const bool set = Picks_Make_A_Set(g);
    const auto face = g.Picks[1].Face;
    if (set) {
        ++g.HumSets;
        game.opponent.Human_Set_Taken(g, g.Picks[1].Cell);
        Take_Every_Card_Of(g, g.Picks[g.Equals].Face, [] {});
    }
    Clear_Picks(g);
    s.Set_Counter(Player::Human, g.HumSets);
    s.Set_Bar(Player::Human, g.HumSets);
    if (set) {
        Announce_Set_Taken(s, g, Player::Human, face);
    } else {
        // The turn is lost with this card: no key picks from now on, through the covering. Told now, the reader
        // speaks it while the cards are covered, and the computer's cards, told as they come, keep up with its turn.
        Announce_Turn(s, Player::Computer);
    }

    // One wait and one slot more than the computer's covering: the last slot
    // is empty, so it only lengthens the pause before the turn passes.
    Cover_Cards(game, g.PickNo);
    ++g.TurnNo;

    if (g.TotalSets == g.HumSets + g.PCSets) return TurnEnd::GameOver;
    return set ? TurnEnd::SetTaken : TurnEnd::NoSet;
}

void Open_Human_Turn(GameState& g) { g.PickNo = 1; }
