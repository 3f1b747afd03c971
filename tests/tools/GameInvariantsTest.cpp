// The whole-game rule checker: it stays quiet on a sound game and names each kind of fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/GameState.h"
#include "opponent/PCPlayer.h"
#include "opponent/PCRecall.h"
#include "core/Levels.h"
#include "testkit/GameInvariants.h"
#include "testkit/FakeSurface.h"
#include "testkit/SeededRandom.h"

namespace {

// A dealt board of 20 cards (sets of two), a checker watching it, and helpers that
// act as the turns do: show a card in a slot, take a set.
struct Watched {
    GameState g;
    FakeSurface surface;
    SeededRandom random{5};
    PCPlayer pc;
    GameInvariants rules{g, pc.PCRecall, [this](int cell) { return surface.Face_Up(cell); }};

    Watched() {
        Set_Custom_Level(g, 2, 10, 3);
        Init_Piece_Pos(g, surface, random);
        pc.New_Deal(g);
        g.TurnNo = 1;
        g.PickNo = 1;
    }
    std::vector<int> Cells_Of(int face) const {
        std::vector<int> cells;
        for (int c = 1; c <= g.CellCount; ++c) {
            if (g.Board[c].Face == face) cells.push_back(c);
        }
        return cells;
    }
    void Show(int cell, int slot) { surface.Show_Piece(0, 0, cell, slot); }
    // The user takes the set of face: its cards shown, counted, marked and forgotten.
    void Take_Set(int face) {
        const auto cells = Cells_Of(face);
        for (std::size_t i = 0; i < cells.size(); ++i) Show(cells[i], static_cast<int>(i) + 1);
        ++g.HumSets;
        Forget_Human_Set(pc.PCRecall, g, cells[0]);
        for (int c : cells) Take_Piece(g, c);
    }
    void Cover() {
        for (int slot = 1; slot <= g.Equals; ++slot) surface.Hide_Piece(slot);
    }
};

// Rule: a game played by the rules passes every check, the end included.
TEST(GameInvariants, QuietOnASoundGame) {
    Watched w;
    for (int c : w.Cells_Of(3)) Remember_Piece(w.pc.PCRecall, w.g, c);
    w.rules.At_Sleep();
    for (int face = 1; face <= w.g.TotalSets; ++face) {
        w.Take_Set(face);
        w.rules.At_Pump();
        w.rules.At_Sleep();
        w.Cover();
        ++w.g.TurnNo;
        w.rules.Before_Pick(0);
    }
    w.rules.At_End();
    EXPECT_TRUE(w.rules.Kept()) << w.rules.Broken();
}

// Rule: each fault is reported at the first check that can see it, naming what broke.
TEST(GameInvariants, NamesEachFault) {
    struct Case {
        const char* fault;
        std::function<void(Watched&)> act;  // breaks the rule and runs the check that must see it
        const char* says;
    };
    const std::vector<Case> cases{
        {"card taken while covered",
         [](Watched& w) {
             Take_Piece(w.g, w.Cells_Of(2)[0]);
             w.rules.At_Pump();
         },
         "taken without being face up"},
        {"board Mark neither on the board nor taken",
         [](Watched& w) {
             w.g.Board[3].Mark = w.g.TurnNo;
             w.rules.At_Pump();
         },
         "cell 3: Mark 1 is neither on the board nor taken"},
        {"set counted, no card taken",
         [](Watched& w) {
             ++w.g.PCSets;
             w.rules.At_Sleep();
         },
         "0 cards taken for 1 sets"},
        {"cards taken, no set counted",
         [](Watched& w) {
             w.Take_Set(4);
             --w.g.HumSets;
             w.rules.At_Sleep();
         },
         "2 cards taken for 0 sets"},
        {"more sets than the game has",
         [](Watched& w) {
             w.g.HumSets = w.g.TotalSets;
             w.g.PCSets = 1;
             w.rules.At_Pump();
         },
         "more sets counted than the game has"},
        {"recall holds a wrong face",
         [](Watched& w) {
             Remember_Piece(w.pc.PCRecall, w.g, 1);
             w.pc.PCRecall[1].Face = static_cast<std::int16_t>(w.g.Board[1].Face % w.g.TotalSets + 1);
             w.rules.At_Sleep();
         },
         "recall: entry 1: face differs from the board"},
        {"recall changed behind an unchanged board",
         [](Watched& w) {
             Remember_Piece(w.pc.PCRecall, w.g, 1);
             w.rules.At_Sleep();
             Set_Stamp(w.pc.PCRecall[1], w.g.TurnNo + 1);
             w.rules.At_Sleep();
         },
         "recall: entry 1: stamp from the future"},
        {"taken card back on the board",
         [](Watched& w) {
             w.Take_Set(5);
             w.rules.At_Sleep();
             Put_Back(w.g.Board[w.Cells_Of(5)[1]]);
             w.rules.At_Pump();
         },
         "came back to the board"},
        {"taken card turned",
         [](Watched& w) {
             w.Take_Set(6);
             w.Cover();
             ++w.g.TurnNo;
             w.rules.At_Show(w.Cells_Of(6)[0]);
         },
         "was turned"},
        {"card turned twice in a turn",
         [](Watched& w) {
             w.rules.At_Show(7);
             w.rules.At_Show(7);
         },
         "cell 7 was turned twice in one turn"},
        {"user's turn with a busy pointer",
         [](Watched& w) { w.rules.Before_Pick(12); },
         "busy pointer"},
        {"user's turn while the last one closes",
         [](Watched& w) {
             w.g.PickNo = 3;
             w.rules.Before_Pick(0);
         },
         "while the last one was closing"},
        {"game ended with sets left",
         [](Watched& w) { w.rules.At_End(); },
         "the game ended with sets left"},
    };
    for (const Case& c : cases) {
        Watched w;
        c.act(w);
        EXPECT_NE(w.rules.Broken().find(c.says), std::string::npos)
            << c.fault << ": reported \"" << w.rules.Broken() << "\"";
    }
}

// Rule: the same card shown again in a later turn is no fault.
TEST(GameInvariants, ACardMayBeTurnedAgainInALaterTurn) {
    Watched w;
    w.rules.At_Show(7);
    ++w.g.TurnNo;
    w.rules.At_Show(7);
    EXPECT_TRUE(w.rules.Kept()) << w.rules.Broken();
}

}  // namespace
