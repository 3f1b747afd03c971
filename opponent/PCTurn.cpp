#include "opponent/PCTurn.h"

#include "core/Board.h"
#include "core/Game.h"
#include "core/GameNews.h"
#include "core/GameState.h"
#include "core/Picks.h"
#include "core/RandomSource.h"
#include "core/TurnPacing.h"
#include "core/WindowSurface.h"
#include "opponent/CarefulChoice.h"

namespace {

// Looks for a complete set among the runs that start at the entries in use and
// end before entry RecallSize; one ending in the last entry is not seen.
bool Knows_A_Set(const RecallTable& PCRecall, const GameState& g) {
    bool found = false;
    for (int k = 1; PCRecall[k].Cell != 0 && k < g.RecallSize && !found; ++k) {
        if (k + g.Equals <= g.RecallSize) found = PCRecall[k].Face == PCRecall[k + g.Equals - 1].Face;
    }
    return found;
}

// Turns the known set in the reverse order of its entries: Picks(1) gets the run's last card.
void Choose_Known_Set(const RecallTable& PCRecall, GameState& g) {
    const int k = Find_Known_Set(PCRecall, g);
    for (int j = 1; j <= g.Equals; ++j) {
        g.Picks[j].Cell = PCRecall[k + g.Equals - j].Cell;
    }
}

int Draw_Card(const GameState& g, RandomSource& random) {
    int r = Draw_Cell(random, g.CellCount);
    while (r == 0 || Is_Taken(g, r)) r = Draw_Cell(random, g.CellCount);
    return r;
}

// Draws Equals different cards still on the board; true when they show one face.
bool Choose_At_Random(RecallTable& PCRecall, GameState& g, RandomSource& random) {
    random.Reseed();
    for (int j = 1; j <= g.Equals; ++j) {
        int r = Draw_Card(g, random);
        // Every new draw is compared again from the first pick on.
        for (int i = 1; i != g.Equals; ++i) {
            if (g.Picks[i].Cell == r) {
                r = Draw_Card(g, random);
                i = 0;
            }
        }
        Add_Pick(g, r);
        // The card now in entry j has the greatest face so far; it need not be r.
        Remember_Piece(PCRecall, g, g.Picks[j].Cell);
    }
    return Picks_Make_A_Set(g);
}

// The computer turns the card of cell into face-up slot `slot`: it sees (remembers) the card, pauses, shows it.
// Every card of the turn is in Picks by then, so the last one knows whether it makes a set.
void Turn_Card(Game& game, RecallTable& PCRecall, int cell, int slot) {
    GameState& g = game.state;
    WindowSurface& s = game.surface;
    s.Pump_Events();
    Remember_Piece(PCRecall, g, cell);
    s.Sleep(kComputerCardPauseMs);
    s.Show_Piece(Col_Of(g, cell), Row_Of(g, cell), cell, slot);
    if (slot == g.Equals && Picks_Make_A_Set(g)) {
        Announce_Computers_Set_Card(s, cell);
    } else {
        Announce_Card(s, cell);
    }
}

// Turns the cards chosen in Picks, in the order they stand there.
void Show_Cards(Game& game, RecallTable& PCRecall) {
    game.surface.Pump_Events();
    for (int j = 1; j <= game.state.Equals; ++j) Turn_Card(game, PCRecall, game.state.Picks[j].Cell, j);
}

// The levels' computer: all its cards are chosen before the first is shown. True when they make a set.
bool Play_Known_Set_Or_Random(Game& game, RecallTable& PCRecall) {
    GameState& g = game.state;
    bool set = Knows_A_Set(PCRecall, g);
    if (set) {
        Choose_Known_Set(PCRecall, g);
    } else {
        set = Choose_At_Random(PCRecall, g, game.random);
    }
    Show_Cards(game, PCRecall);
    return set;
}

// The careful computer chooses each card after seeing the ones before it, so it turns them as it goes; each
// lands in the next slot, in the order turned. True when they make a set.
bool Play_Carefully(Game& game, RecallTable& PCRecall) {
    GameState& g = game.state;
    if (Holds_A_Whole_Set(PCRecall, g)) {
        Choose_Known_Set(PCRecall, g);
        Show_Cards(game, PCRecall);
        return true;
    }
    game.random.Reseed();
    game.surface.Pump_Events();
    for (int j = 1; j <= g.Equals; ++j) {
        const int cell = Careful_Card(g, PCRecall, game.random);
        Add_Pick(g, cell);
        Turn_Card(game, PCRecall, cell, j);
    }
    return Picks_Make_A_Set(g);
}

// Takes the set just shown. The face comes from the shown cards themselves, not
// from a fresh look into the recall: the remembering of this turn may have
// evicted one of them, and the look would then take cards nobody turned.
void Take_Shown_Set(Game& game, RecallTable& PCRecall) {
    GameState& g = game.state;
    WindowSurface& s = game.surface;
    const auto face = g.Board[g.Picks[1].Cell].Face;
    ++g.PCSets;
    Take_Every_Card_Of(g, face, [&s] { s.Pump_Events(); });
    // The last card shown was remembered last, so an entry of this face is held; the look stays inside the
    // table all the same.
    int k = 1;
    while (k < g.RecallSize && PCRecall[k].Face != face) ++k;
    if (PCRecall[k].Face == face) Forget_PC_Set(PCRecall, g, k);
    s.Set_Counter(Player::Computer, g.PCSets);
    s.Set_Bar(Player::Computer, g.PCSets);
    Announce_Set_Taken(s, g, Player::Computer, face);
}

}  // namespace

TurnEnd PC_Turn(Game& game, RecallTable& PCRecall, PCStrategy strategy) {
    GameState& g = game.state;
    WindowSurface& s = game.surface;
    s.Set_Pointer(PointerShape::NoDrop);

    const bool set = strategy == PCStrategy::Careful ? Play_Carefully(game, PCRecall)
                                                     : Play_Known_Set_Or_Random(game, PCRecall);
    if (set) Take_Shown_Set(game, PCRecall);

    Cover_Cards(game, g.Equals);
    ++g.TurnNo;
    Clear_Picks(g);
    const bool over = g.TotalSets == g.HumSets + g.PCSets;
    s.Set_Pointer(PointerShape::Default);
    if (over) return TurnEnd::GameOver;
    return set ? TurnEnd::SetTaken : TurnEnd::NoSet;
}
