// Starting a game: the state it leaves and the order in which it drives the window.
#include <gtest/gtest.h>

#include "core/Board.h"
#include "core/GameState.h"
#include "core/NewGame.h"
#include "flow/GameFlow.h"
#include "testkit/TestGame.h"

namespace {

// Notes what the game has set the flags to at the moments the window is resized and the board refreshed.
class WatchingSurface : public FakeSurface {
public:
    void Resize() override {
        freezeAtResize = FreezeSize;
        FakeSurface::Resize();
    }
    void Refresh_Board() override {
        boardDrawnAtRefresh = BoardDrawn;
        FakeSurface::Refresh_Board();
    }
    int freezeAtResize = 99, boardDrawnAtRefresh = 99;
};

struct NewGameFixture : ::testing::Test {
    NewGameFixture() { Set_Start_Values(state); }
    GameState state;
    WatchingSurface surface;
    ScriptedRandom random;
    RecordingBestWins bestWins;
    PCPlayer pc;
    RecordingSettings settings;
    Game game{state, surface, random, bestWins, pc, settings};
};

// Rule: when the user begins, a new game leaves a fresh deal, zero counters, turn 1 and the user's label red.
TEST_F(NewGameFixture, UserBeginsWithAFreshState) {
    // Leftovers of an earlier game that a new game must clear.
    state.HumSets = 7;
    state.PCSets = 3;
    state.TurnNo = 40;
    state.PickNo = 2;
    surface.BoardDrawn = -1;
    // The deal draws from the seeded generator; the lot, the first draw after
    // the second reseed, is exactly 0.5: the user begins.
    random.afterReseed[2] = {0.5f};
    Play_New_Game(game);

    EXPECT_EQ(state.CellCount, 64);
    EXPECT_EQ(state.DealSets, 2);
    EXPECT_EQ(state.DealFaces, 32);
    EXPECT_EQ(state.TotalSets, 32);
    EXPECT_EQ(state.HumSets, 0);
    EXPECT_EQ(state.PCSets, 0);
    EXPECT_EQ(state.TurnNo, 1);
    EXPECT_EQ(state.PickNo, 1);
    EXPECT_EQ(surface.BoardDrawn, -1);
    EXPECT_EQ(surface.FreezeSize, -1);
    for (std::size_t i = 1; i < state.Picks.size(); ++i) EXPECT_EQ(state.Picks[i], Piece{});
    for (std::size_t i = 0; i < pc.PCRecall.size(); ++i) EXPECT_EQ(pc.PCRecall[i], Piece{});
    for (int i = 1; i <= state.CellCount; ++i) EXPECT_TRUE(Is_On_Board(state, i)) << "cell " << i;

    EXPECT_EQ(surface.pointer, 0);
    EXPECT_EQ(surface.humCounter, 0);
    EXPECT_EQ(surface.pcCounter, 0);
    EXPECT_EQ(surface.humBar, 0);
    EXPECT_EQ(surface.humBarMax, 32);
    EXPECT_EQ(surface.pcBar, 0);
    EXPECT_EQ(surface.pcBarMax, 32);
    EXPECT_EQ(surface.humLabel, LabelColour::Red);
    EXPECT_EQ(surface.pcLabel, LabelColour::Black);
    EXPECT_EQ(surface.freezeAtResize, 0);
    EXPECT_EQ(surface.boardDrawnAtRefresh, 0) << "the fresh board must be painted as the plain grid";

    const std::vector<std::string> expected{
        "Set_Pointer(11)",
        "Place_Field(8,8)",
        "Set_Counter(Human,0)",
        "Set_Bar_Range(Human,32)",
        "Set_Counter(Computer,0)",
        "Set_Bar_Range(Computer,32)",
        "Set_Pointer(0)",
        "Hide_All_Slots()",
        "Resize()",
        "Refresh_Board()",
        "Set_Label_Colour(Computer,Black)",
        "Set_Label_Colour(Human,Red)",
        "Announce(Your turn.)",
    };
    EXPECT_EQ(surface.Texts(), expected);
}

// Rule: the lot converts u to a byte with halves to even: 0.5 and below let the user begin, anything above the computer.
TEST(WhoBegins, ExactlyHalfIsTheUsers) {
    struct Case {
        float lot;
        bool computer;
    };
    for (const Case c : {Case{0.0f, false}, Case{0.5f, false}, Case{0.50001f, true}, Case{0.99f, true}}) {
        TestGame t;
        t.random.afterReseed[2] = {c.lot};
        Play_New_Game(t.game);
        const int humRed = t.surface.IndexOf("Set_Label_Colour(Human,Red)");
        const int pcRed = t.surface.IndexOf("Set_Label_Colour(Computer,Red)");
        if (c.computer) {
            EXPECT_LT(t.surface.IndexOf("Set_Label_Colour(Human,Black)"), pcRed) << c.lot;
            EXPECT_GE(pcRed, 0) << c.lot;
        } else {
            EXPECT_LT(t.surface.IndexOf("Set_Label_Colour(Computer,Black)"), humRed) << c.lot;
            EXPECT_EQ(pcRed, -1) << c.lot;
        }
    }
}

// Rule: a new game keeps the level, its geometry, the recall size, the flip time and the Best Wins table.
TEST(NewGameKeeps, LevelFlipTimeAndBestWins) {
    TestGame t;
    t.state.FlipTime = 2.0f;
    Set_Fixed_Level(t.state, 2);
    const GameState before = t.state;
    Play_New_Game(t.game);
    EXPECT_EQ(t.state.Level, before.Level);
    EXPECT_EQ(t.state.Rows, before.Rows);
    EXPECT_EQ(t.state.Cols, before.Cols);
    EXPECT_EQ(t.state.Equals, before.Equals);
    EXPECT_EQ(t.state.Couples, before.Couples);
    EXPECT_EQ(t.state.RecallSize, before.RecallSize);
    EXPECT_FLOAT_EQ(t.state.FlipTime, 2.0f);
    // The table belongs to the records; the rules reach it only by offering a finished game's result.
    EXPECT_TRUE(t.bestWins.offered.empty());
}

}  // namespace
