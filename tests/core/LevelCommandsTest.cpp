// The level and flip-time commands: what each sets, when a game starts, and when they do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/Board.h"
#include "core/DialogTag.h"
#include "core/FlipTimes.h"
#include "core/NewGame.h"
#include "flow/CustomFieldDialogs.h"
#include "flow/GameFlow.h"
#include "flow/LevelCommands.h"
#include "opponent/PCRecall.h"
#include "testkit/BusyStates.h"
#include "testkit/TestGame.h"

namespace {

// Plays a user's answers into the two Custom dialogs and records what the command asked of them.
class FakeCustomDialogs : public CustomFieldDialogs {
public:
    // What the user leaves in each dialog when it is hidden or closed (None for the close box).
    DialogTag custTag = DialogTag::OK;
    std::string equalsText = "2\r\n";
    std::string couplesText = "32\r\n";
    DialogTag levelTag = DialogTag::OK;
    std::string depthText = "2";

    std::vector<std::string> calls;

    void Show_Custom_Board() override { calls.push_back("Show_Custom_Board"); }
    DialogTag Custom_Board_Tag() override { return custTag; }
    std::string Custom_Board_Number(int index) override {
        calls.push_back("Custom_Board_Number(" + std::to_string(index) + ")");
        return index == 1 ? equalsText : couplesText;
    }
    void Set_Think_Depth_Max(int max) override { calls.push_back("Max(" + std::to_string(max) + ")"); }
    void Set_Think_Depth_Min(int min) override { calls.push_back("Min(" + std::to_string(min) + ")"); }
    void Set_Think_Depth_Value(int value) override { calls.push_back("Value(" + std::to_string(value) + ")"); }
    void Show_Think_Depth() override { calls.push_back("Show_Think_Depth"); }
    DialogTag Think_Depth_Tag() override { return levelTag; }
    std::string Think_Depth_Number() override {
        calls.push_back("Think_Depth_Number");
        return depthText;
    }
};

// Everything of a running game that a command which starts no game must leave alone (Level aside).
auto Running_Game(const TestGame& t) {
    const GameState& g = t.state;
    return std::tuple(g.Rows, g.Cols, g.FlipTime, g.RecallSize, g.CellCount, g.TurnNo, g.PickNo, g.PCSets, g.HumSets,
                      g.Couples, g.Equals, g.TotalSets, g.Board, g.Picks, t.pc.PCRecall);
}

// A Beginner game in progress, begun by the user, with the flip time set away from its start value.
struct RunningGame : ::testing::Test {
    RunningGame() {
        // A new game reseeds twice; the lot comes after the second. 0.5 rounds to 0: the user begins.
        for (int reseed = 2; reseed <= 20; reseed += 2) t.random.afterReseed[reseed] = {0.5f};
        Play_New_Game(t.game);
        t.state.TurnNo = 7;
        t.state.HumSets = 1;
        Take_Piece(t.state, 5);
        mnutime_Click(t.game, Flip_Time_Item(2.0));
        t.surface.ClearCalls();
        t.settings.kept.clear();
    }
    // The fake window's Flip Time marks: only the item of these seconds has one.
    void Expect_Only_Checked(float seconds) const {
        for (const float s : kFlipTimes) {
            EXPECT_EQ(t.surface.timeChecks[static_cast<std::size_t>(Flip_Time_Item(s))], s == seconds) << s << " s";
        }
    }
    TestGame t;
    FakeCustomDialogs dialogs;
};

// What the user leaves in a dialog: its OK or its Cancel; one closed by its close box is read as a new one.
constexpr DialogTag kOK = DialogTag::OK;
constexpr DialogTag kCancel = DialogTag::Cancel;
constexpr DialogTag kClosed = DialogTag::None;

struct CustomFlowCase {
    const char* name;
    DialogTag custTag;
    const char* equalsText;
    const char* couplesText;
    DialogTag levelTag;
    const char* depthText;
    int offeredMax;  // Max set on the depth bar; 0 when the depth dialog is not touched
    bool plays;      // a new game starts with the numbers below
    int equals = 0, couples = 0, rows = 0, cols = 0, recallSize = 0;
};

void PrintTo(const CustomFlowCase& c, std::ostream* os) { *os << c.name; }

class CustomFlow : public RunningGame, public ::testing::WithParamInterface<CustomFlowCase> {};

// Rule: Custom is Level 4 at once; OK in both dialogs builds the board by the Custom rules, has it kept and deals
// it, anything else leaves the running game as it was and keeps nothing.
TEST_P(CustomFlow, PlaysTheConfirmedNumbersOrLeavesTheGame) {
    const CustomFlowCase c = GetParam();
    dialogs.custTag = c.custTag;
    dialogs.equalsText = c.equalsText;
    dialogs.couplesText = c.couplesText;
    dialogs.levelTag = c.levelTag;
    dialogs.depthText = c.depthText;
    const auto before = Running_Game(t);

    mnuPlyLevel_Click(t.game, dialogs, kCustomLevel);

    EXPECT_EQ(t.state.Level, 4);
    if (c.offeredMax != 0) {
        // The depth bar is set Max, Min, Value in that order, so that the dialog opens on a depth of 2.
        const std::vector<std::string> expected{"Show_Custom_Board",
                                                "Custom_Board_Number(1)",
                                                "Custom_Board_Number(0)",
                                                "Max(" + std::to_string(c.offeredMax) + ")",
                                                "Min(1)",
                                                "Value(" + std::to_string(c.offeredMax - 1) + ")",
                                                "Show_Think_Depth"};
        ASSERT_GE(dialogs.calls.size(), expected.size());
        EXPECT_EQ(std::vector(dialogs.calls.begin(), dialogs.calls.begin() + 7), expected);
    } else {
        EXPECT_EQ(dialogs.calls, std::vector<std::string>{"Show_Custom_Board"}) << "only a confirmed field is read";
    }

    if (!c.plays) {
        EXPECT_TRUE(Running_Game(t) == before) << "the running game must go on unchanged";
        EXPECT_TRUE(t.surface.calls.empty());
        EXPECT_TRUE(t.settings.kept.empty()) << "a Custom choice not confirmed is not kept";
        return;
    }
    const std::string kept = "Level_Chosen(4," + std::to_string(c.equals) + "," + std::to_string(c.couples) + "," +
                             std::to_string(c.recallSize) + ")";
    EXPECT_EQ(t.settings.kept, std::vector<std::string>{kept});
    EXPECT_EQ(t.surface.IndexOf(kept), 0) << "kept before the deal begins";
    EXPECT_EQ(t.state.Equals, c.equals);
    EXPECT_EQ(t.state.Couples, c.couples);
    EXPECT_EQ(t.state.Rows, c.rows);
    EXPECT_EQ(t.state.Cols, c.cols);
    EXPECT_EQ(t.state.RecallSize, c.recallSize);
    // A fresh deal of the new board, with the recall table able to hold RecallSize entries.
    EXPECT_EQ(t.state.CellCount, c.equals * c.couples);
    EXPECT_EQ(t.state.TotalSets, c.couples);
    EXPECT_EQ(t.state.TurnNo, 1);
    EXPECT_EQ(t.state.HumSets, 0);
    EXPECT_LE(t.state.RecallSize, t.state.CellCount);
    EXPECT_EQ(t.pc.PCRecall.size(), static_cast<std::size_t>(t.state.CellCount) + 1);
    EXPECT_EQ(t.surface.Count("Place_Field(" + std::to_string(c.rows) + "," + std::to_string(c.cols) + ")"), 1);
    EXPECT_FLOAT_EQ(t.state.FlipTime, 2.0f) << "a new level keeps the flip time";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomFlow,
    ::testing::Values(
        // The first choice: 2 equals, 32 couples, depth 2.
        CustomFlowCase{"OkOkFirstOffer", kOK, "2\r\n", "32\r\n", kOK, "2", 32, true, 2, 32, 8, 8, 4},
        CustomFlowCase{"CancelTheField", kCancel, "5", "20", kOK, "3", 0, false},
        CustomFlowCase{"CloseTheFieldDialog", kClosed, "5", "20", kOK, "3", 0, false},
        CustomFlowCase{"CancelTheDepth", kOK, "5", "20", kCancel, "3", 20, false},
        CustomFlowCase{"CloseTheDepthDialog", kOK, "5", "20", kClosed, "3", 20, false},
        // 11 couples are raised to 12: depths up to 12 are offered.
        CustomFlowCase{"ElevenCouplesOfferTwelve", kOK, "2", "11", kOK, "12", 12, true, 2, 12, 4, 6, 24},
        CustomFlowCase{"FortyOneCouplesStay", kOK, "2", "41", kOK, "41", 41, true, 2, 41, 2, 41, 82},
        CustomFlowCase{"DepthOneRecallsOneTurn", kOK, "7", "49", kOK, "1", 49, true, 7, 49, 7, 49, 7},
        // The largest field with the deepest recall: 550 entries, wider than a byte.
        CustomFlowCase{"TenBy55WithDepth55", kOK, "10", "55", kOK, "55", 55, true, 10, 55, 22, 25, 550},
        // Depths outside 1..c would make the recall outgrow its table: not played.
        CustomFlowCase{"DepthAboveTheFacesNotPlayed", kOK, "2", "10", kOK, "11", 10, false},
        CustomFlowCase{"DepthZeroNotPlayed", kOK, "2", "10", kOK, "0", 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Rule: the deepest Custom recall, 10 equals at depth 55, holds all 550 cards of its board, in face order.
TEST_F(RunningGame, DeepestCustomRecallHoldsTheWholeBoard) {
    dialogs.equalsText = "10";
    dialogs.couplesText = "55";
    dialogs.depthText = "55";
    mnuPlyLevel_Click(t.game, dialogs, kCustomLevel);
    ASSERT_EQ(t.state.RecallSize, 550);
    ASSERT_EQ(t.state.CellCount, 550);

    // Every card seen once, ten to a turn, as a long game would show them.
    for (int cell = 1; cell <= t.state.CellCount; ++cell) {
        t.state.TurnNo = 1 + (cell - 1) / 10;
        Remember_Piece(t.pc.PCRecall, t.state, cell);
    }
    for (int k = 1; k <= 550; ++k) {
        ASSERT_NE(t.pc.PCRecall[k].Cell, 0) << "entry " << k;
        if (k > 1) {
            ASSERT_LE(t.pc.PCRecall[k - 1].Face, t.pc.PCRecall[k].Face) << "entry " << k;
        }
    }
    EXPECT_EQ(t.pc.PCRecall[0], Piece{});
}

struct FixedLevelCase {
    int index, rows, cols, equals, couples, recallSize;
};

void PrintTo(const FixedLevelCase& c, std::ostream* os) { *os << "level " << c.index; }

class FixedLevel : public RunningGame, public ::testing::WithParamInterface<FixedLevelCase> {};

// Rule: Beginner, Intermediate and Expert set their row of the level table, have it kept and deal a new game at once.
TEST_P(FixedLevel, SetsItsRowAndDeals) {
    const FixedLevelCase c = GetParam();
    t.state.Level = kCustomLevel;  // coming from a Custom game

    mnuPlyLevel_Click(t.game, dialogs, c.index);

    EXPECT_EQ(t.state.Level, c.index);
    EXPECT_EQ(t.state.Rows, c.rows);
    EXPECT_EQ(t.state.Cols, c.cols);
    EXPECT_EQ(t.state.Equals, c.equals);
    EXPECT_EQ(t.state.Couples, c.couples);
    EXPECT_EQ(t.state.RecallSize, c.recallSize);
    EXPECT_EQ(t.state.CellCount, c.rows * c.cols);
    EXPECT_EQ(t.state.TurnNo, 1);
    EXPECT_EQ(t.surface.Count("Place_Field(" + std::to_string(c.rows) + "," + std::to_string(c.cols) + ")"), 1);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FLOAT_EQ(t.state.FlipTime, 2.0f);
    const std::string kept = "Level_Chosen(" + std::to_string(c.index) + "," + std::to_string(c.equals) + "," +
                             std::to_string(c.couples) + "," + std::to_string(c.recallSize) + ")";
    EXPECT_EQ(t.settings.kept, std::vector<std::string>{kept});
    EXPECT_EQ(t.surface.IndexOf(kept), 0) << "kept before the deal begins";
}

INSTANTIATE_TEST_SUITE_P(Levels, FixedLevel,
                         ::testing::Values(FixedLevelCase{1, 8, 8, 2, 32, 12}, FixedLevelCase{2, 15, 15, 5, 45, 75},
                                           FixedLevelCase{3, 16, 25, 8, 50, 48}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.index); });

// Rule: choosing the level being played deals a new game with the same settings; the flip time and its mark stay.
TEST_F(RunningGame, SameLevelAgainDealsANewGameWithTheSameSettings) {
    for (int index = 1; index <= 4; ++index) {
        SCOPED_TRACE(index);
        mnuPlyLevel_Click(t.game, dialogs, index);  // the Custom answers are 2 x 32 with depth 2 both times
        const GameState settings = t.state;
        t.state.TurnNo = 9;
        t.state.HumSets = 3;
        t.surface.ClearCalls();

        mnuPlyLevel_Click(t.game, dialogs, index);

        EXPECT_EQ(t.state.Level, index);
        EXPECT_EQ(std::tuple(t.state.Rows, t.state.Cols, t.state.Equals, t.state.Couples, t.state.RecallSize),
                  std::tuple(settings.Rows, settings.Cols, settings.Equals, settings.Couples, settings.RecallSize));
        EXPECT_EQ(t.state.TurnNo, 1);
        EXPECT_EQ(t.state.HumSets, 0);
        EXPECT_EQ(t.surface.Count("Place_Field(" + std::to_string(settings.Rows) + "," +
                                  std::to_string(settings.Cols) + ")"),
                  1);
        EXPECT_FLOAT_EQ(t.state.FlipTime, 2.0f);
        EXPECT_EQ(t.surface.IndexOf("Set_Time_Check(" + std::to_string(Flip_Time_Item(2.0)) + ",1)"), -1);
        Expect_Only_Checked(2.0f);
    }
}

class FlipTime : public RunningGame, public ::testing::WithParamInterface<float> {};

// Rule: each Flip Time item sets its wait, carries the only check mark and is kept; the running game goes on.
TEST_P(FlipTime, SetsTheWaitAndMovesTheCheckMark) {
    const float seconds = GetParam();
    const int index = Flip_Time_Item(seconds);
    t.state.FlipTime = 99.0f;
    auto before = Running_Game(t);
    std::get<2>(before) = seconds;

    mnutime_Click(t.game, index);

    EXPECT_FLOAT_EQ(t.state.FlipTime, seconds);
    std::vector<std::string> expected;
    for (int item = 1; item <= static_cast<int>(kFlipTimes.size()); ++item) {
        expected.push_back("Set_Time_Check(" + std::to_string(item) + "," + (item == index ? "1" : "0") + ")");
    }
    expected.push_back("Flip_Time_Chosen(" + std::to_string(index) + ")");
    EXPECT_EQ(t.surface.Texts(), expected)
        << "the marks change in ascending order, the choice is kept, and nothing else happens";
    EXPECT_TRUE(Running_Game(t) == before) << "no new game";
    EXPECT_EQ(t.state.Level, 1);
}

INSTANTIATE_TEST_SUITE_P(Items, FlipTime, ::testing::ValuesIn(kFlipTimes), [](const auto& info) {
    std::string name = Flip_Time_Digits(Flip_Time_Item(info.param));
    std::replace(name.begin(), name.end(), '.', '_');
    return "Seconds" + name;
});

// Rule: an index outside the menu's items does nothing.
TEST_F(RunningGame, IndexOutsideTheItemsDoesNothing) {
    const auto before = Running_Game(t);
    const int beyond = static_cast<int>(kLevels.size()) + 1;
    for (const int index : {-1, 0, beyond, beyond + 1}) mnuPlyLevel_Click(t.game, dialogs, index);
    for (const int index : {-1, 0, static_cast<int>(kFlipTimes.size()) + 1}) mnutime_Click(t.game, index);
    EXPECT_TRUE(Running_Game(t) == before);
    EXPECT_EQ(t.state.Level, 1);
    EXPECT_TRUE(t.surface.calls.empty());
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(t.settings.kept.empty());
}

// Rule: while the computer plays, the window is laid out, or the user's finished turn closes, both commands do nothing.
TEST_F(RunningGame, CommandsDoNothingWhileBusy) {
    for (const BusyState& busy : kBusyStates) {
        SCOPED_TRACE(busy.what);
        Make_Busy(busy, t.state, t.surface);
        const auto before = Running_Game(t);
        for (int index = 1; index <= kCustomLevel; ++index) mnuPlyLevel_Click(t.game, dialogs, index);
        for (const float seconds : kFlipTimes) mnutime_Click(t.game, Flip_Time_Item(seconds));
        EXPECT_TRUE(Running_Game(t) == before);
        EXPECT_EQ(t.state.Level, 1);
        EXPECT_TRUE(t.surface.calls.empty()) << "nothing is kept either";
        EXPECT_TRUE(dialogs.calls.empty()) << "no dialog is shown";
        Expect_Only_Checked(2.0f);
    }
}

}  // namespace
