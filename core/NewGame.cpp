#include "core/NewGame.h"

#include "core/Board.h"
#include "core/Flags.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Opponent.h"
#include "core/RandomSource.h"
#include "core/WindowSurface.h"

void Set_Field_Size(Game& game) {
    GameState& g = game.state;
    WindowSurface& s = game.surface;
    s.Set_Pointer(PointerShape::Hourglass);
    g.BoardDrawn = kFlagFalse;
    g.PCSets = 0;
    g.HumSets = 0;
    g.TurnNo = 1;
    // Frozen around the size change so that it does not run the resize layout.
    g.FreezeSize = kFlagTrue;
    s.Place_Field(g.Rows, g.Cols);
    g.FreezeSize = kFlagFalse;
    s.Set_Counter(Player::Human, 0);
    s.Set_Bar_Range(Player::Human, g.Couples);
    s.Set_Counter(Player::Computer, 0);
    s.Set_Bar_Range(Player::Computer, g.Couples);
    s.Set_Pointer(PointerShape::Default);
}

Player New_Game(Game& game) {
    GameState& g = game.state;
    WindowSurface& s = game.surface;
    g.FreezeSize = kFlagFalse;
    Set_Field_Size(game);
    Init_Piece_Pos(g, s, game.random);
    game.opponent.New_Deal(g);
    s.Resize();
    g.FreezeSize = kFlagTrue;
    s.Refresh_Board();  // still the plain grid: BoardDrawn is 0
    g.BoardDrawn = kFlagTrue;
    g.PickNo = 1;

    game.random.Reseed();
    // Converted to a byte with halves to even: exactly 0.5 gives 0, the user.
    const bool computerBegins = Round_Half_Even(game.random.Next()) != 0;
    if (computerBegins) {
        s.Set_Label_Colour(Player::Human, LabelColour::Black);
        s.Set_Label_Colour(Player::Computer, LabelColour::Red);
        return Player::Computer;
    }
    s.Set_Label_Colour(Player::Computer, LabelColour::Black);
    s.Set_Label_Colour(Player::Human, LabelColour::Red);
    return Player::Human;
}
