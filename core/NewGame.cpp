/*
 * Starts a game in a fixed order: Set_Field_Size resets the turn and set counters and lays out the
 * window while the resize handler is frozen. New_Game then deals, resets the opponent, runs the
 * resize handler once by hand, paints the plain grid and draws who begins.
 */
#include "core/NewGame.h"

#include "core/Board.h"
#include "core/Game.h"
#include "core/GameNews.h"
#include "core/GameState.h"
#include "core/Opponent.h"
#include "core/RandomSource.h"
#include "core/WindowSurface.h"

void Set_Field_Size(Game& game) {
    GameState& g = game.state;
    WindowSurface& s = game.surface;
    // The hourglass marks the program busy while the layout changes; the pointer goes back to
    // Default at the end.
    s.Set_Pointer(PointerShape::Hourglass);
    s.Set_Board_Drawn(false);
    g.PCSets = 0;
    g.HumSets = 0;
    g.TurnNo = 1;
    // Frozen around the size change so that it does not run the resize layout.
    s.Set_Freeze_Size(true);
    s.Place_Field(g.Rows, g.Cols);
    s.Set_Freeze_Size(false);
    s.Set_Counter(Player::Human, 0);
    // Each bar runs from 0 to Couples, the number of sets on the board.
    s.Set_Bar_Range(Player::Human, g.Couples);
    s.Set_Counter(Player::Computer, 0);
    s.Set_Bar_Range(Player::Computer, g.Couples);
    s.Set_Pointer(PointerShape::Default);
}

Player New_Game(Game& game) {
    GameState& g = game.state;
    WindowSurface& s = game.surface;
    s.Set_Freeze_Size(false);
    Set_Field_Size(game);
    Init_Piece_Pos(g, s, game.random);
    // The opponent is told of the new deal only after Init_Piece_Pos has filled the board, so it
    // starts from the fresh state.
    game.opponent.New_Deal(g);
    s.Resize();
    // Frozen again after the direct Resize, so later window resizes leave the board layout alone
    // during play.
    s.Set_Freeze_Size(true);
    s.Refresh_Board();  // still the plain grid: BoardDrawn is 0
    s.Set_Board_Drawn(true);
    g.PickNo = 1;

    game.random.Reseed();
    // Converted to a byte with halves to even: exactly 0.5 gives 0, the user.
    const bool computerBegins = Round_Half_Even(game.random.Next()) != 0;
    // Next is in [0, 1). Values below or at 0.5 round to 0, and the user begins. Values above
    // round to 1, and the computer begins: 0.7 gives 1.
    if (computerBegins) {
        s.Set_Label_Colour(Player::Human, LabelColour::Black);
        s.Set_Label_Colour(Player::Computer, LabelColour::Red);
        Announce_Turn(s, Player::Computer);
        return Player::Computer;
    }
    s.Set_Label_Colour(Player::Computer, LabelColour::Black);
    s.Set_Label_Colour(Player::Human, LabelColour::Red);
    Announce_Turn(s, Player::Human);
    return Player::Human;
}
