#include "core/HumanTurn.h"

#include "core/Board.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Picks.h"
#include "core/TurnPacing.h"
#include "core/WindowSurface.h"
#include "opponent/PCRecall.h"
#include "opponent/PCTurn.h"

namespace {

// The turn's own look into the recall. It stops before entry RecallSize, so
// a card held there is remembered again, which Remember_Piece copes with.
bool Recall_Scan_Finds(const GameState& g, int cell) {
    for (int i = 1; g.PCRecall[i].Cell != 0 && i < g.RecallSize; ++i) {
        if (g.PCRecall[i].Cell == cell) return true;
    }
    return false;
}

bool Face_Up_This_Turn(const GameState& g, int cell) {
    for (int i = 1; i <= g.Equals; ++i) {
        if (g.Picks[i].Cell == cell) return true;
    }
    return false;
}

}  // namespace

void Human_Pick(Game& game, int col, int row) {
    GameState& g = game.state;
    WindowSurface& s = game.surface;
    const int cell = (row - 1) * g.Cols + col;
    if (g.Board[cell].Mark == -1) return;
    if (g.PickNo > g.Equals) return;  // the previous turn is still being closed
    if (Face_Up_This_Turn(g, cell)) return;

    if (!Recall_Scan_Finds(g, cell)) Remember_Piece(g, cell);
    Add_Pick(g, cell);
    s.Show_Piece(col, row, cell, g.PickNo);
    ++g.PickNo;
    if (g.PickNo != g.Equals + 1) return;

    // Picks is in face order, so equal first and last faces mean one face throughout.
    const bool set = g.Picks[1].Face == g.Picks[g.Equals].Face;
    if (set) {
        ++g.HumSets;
        Forget_Human_Set(g, g.Picks[1].Cell);
        const auto face = g.Picks[g.Equals].Face;
        for (int i = 1; i <= g.CellCount; ++i) {
            if (g.Board[i].Face == face) Take_Piece(g, i);
        }
    }
    Clear_Picks(g);
    s.Set_Counter(Player::Human, g.HumSets);
    s.Set_Bar(Player::Human, g.HumSets);

    // One wait and one slot more than the computer's covering: the last slot
    // is empty, so it only lengthens the pause before the turn passes.
    Cover_Cards(game, g.PickNo);
    ++g.TurnNo;

    const bool over = g.TotalSets == g.HumSets + g.PCSets;
    if (over) {
        End_Of_Game(game);
    } else if (!set) {
        s.Set_Label_Colour(Player::Computer, LabelColour::Red);
        s.Set_Label_Colour(Player::Human, LabelColour::Black);
        PC_Turn(game);
    }
    g.PickNo = 1;
}
