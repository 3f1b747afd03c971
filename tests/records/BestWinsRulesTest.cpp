// The Best Wins table's rules against a stand-in dialog and file: loading, the end-of-game update, the menu view,
// and what another game saving meanwhile leaves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/DialogTag.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "records/BestWinsBook.h"
#include "records/BestWinsFile.h"
#include "records/BestWinsRules.h"
#include "records/BestWinsTable.h"
#include "testkit/FakeSurface.h"
#include "testkit/BestWinsFakes.h"

namespace {

using Exit = BestWinsEnding::Exit;

struct Rows {
    std::array<std::string, 3> names;
    std::array<int, 3> scores;
};

const Rows kStart{{"Ann", "Bob", "Cy"}, {40, 50, 60}};
const Rows kCleared{{"NOBODY", "NOBODY", "NOBODY"}, {0, 0, 0}};

void Put(BestWinsTable& table, const Rows& rows) {
    for (int i = 1; i <= 3; ++i) {
        table.BestName[i] = rows.names[i - 1];
        table.BestScore[i] = static_cast<std::uint8_t>(rows.scores[i - 1]);
    }
}

std::string File_Of(const Rows& rows) {
    BestWinsTable table;
    Put(table, rows);
    return Format_Best_Wins(table);
}

void Expect_Table(const BestWinsTable& table, const Rows& want) {
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(table.BestName[i], want.names[i - 1]) << "name of level " << i;
        EXPECT_EQ(table.BestScore[i], want.scores[i - 1]) << "score of level " << i;
    }
}

// A game state between games, and the file holding the table at its start, with the parts the table's routines
// meet; the game has looked at the file.
struct BestWinsFixture : ::testing::Test {
    BestWinsFixture() {
        Set_Start_Values(state);
        file.file = File_Of(kStart);
        Load_Best_Wins(table, file);
    }
    void End_Game(int level, int pct) {
        state.Level = static_cast<std::uint8_t>(level);
        Update_Best_Wins(book, state, dialog, file, pct);
    }
    void Menu() { mnuBest_Click(book, state, surface, dialog, file); }

    GameState state;
    BestWinsBook book;
    BestWinsTable& table = book.table;
    FakeSurface surface;
    FakeBestWinsDialogHolder dialog;
    MemoryBestWinsStore file;
};

// One thing that happens: the user finishes a game or opens the table from the menu, or another game, played
// beside this one, saves its table.
struct Step {
    enum Kind { Game, Menu, Other } kind;
    int level = 0;
    int pct = 0;
    std::vector<BestWinsEnding> endings{};  // for the showings this step brings
    Rows other{};                           // Other: the table the other game saves
    std::optional<Rows> savedMeanwhile{};   // Game: what another game saves while the record dialog is open
};

Step Game(int level, int pct, std::vector<BestWinsEnding> endings = {}) {
    return {Step::Game, level, pct, std::move(endings)};
}
Step Game_Meanwhile(int level, int pct, BestWinsEnding ending, Rows saved) {
    return {Step::Game, level, pct, {std::move(ending)}, {}, std::move(saved)};
}
Step Menu(BestWinsEnding ending) { return {Step::Menu, 0, 0, {ending}}; }
Step Other(Rows saved) { return {Step::Other, 0, 0, {}, std::move(saved)}; }

const BestWinsEnding kOK{};
const BestWinsEnding kDnCare{false, std::nullopt, Exit::DnCare};
const BestWinsEnding kCloseBox{false, std::nullopt, Exit::CloseBox};
const BestWinsEnding kClearThenOK{true, std::nullopt, Exit::OKBut};
const BestWinsEnding kClearThenDnCare{true, std::nullopt, Exit::DnCare};
const BestWinsEnding kClearThenCloseBox{true, std::nullopt, Exit::CloseBox};
BestWinsEnding Typed(std::string name, Exit exit = Exit::OKBut) { return {false, std::move(name), exit}; }

struct UpdateCase {
    const char* name;
    std::vector<Step> steps;
    Rows table;   // afterwards
    int showings;
    int writes;   // the last one holds the table afterwards
};


void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class BestWinsUpdate : public BestWinsFixture, public ::testing::WithParamInterface<UpdateCase> {};

// Rule: the end of a game changes the table and writes the file as the way the showing ended says, applied to the
// file as it is then: a record or a clearing another game saved meanwhile stays, a Tag left by an earlier showing
// changes nothing, and Custom games are left out.
TEST_P(BestWinsUpdate, TableAndFileFollowHowTheShowingEnded) {
    const UpdateCase& c = GetParam();
    for (const Step& step : c.steps) {
        for (const BestWinsEnding& e : step.endings) dialog.Script({e});
        if (step.savedMeanwhile) {
            dialog.meanwhile = [this, saved = *step.savedMeanwhile] { file.file = File_Of(saved); };
        }
        switch (step.kind) {
            case Step::Game: End_Game(step.level, step.pct); break;
            case Step::Menu: Menu(); break;
            case Step::Other: file.file = File_Of(step.other); break;
        }
    }
    Expect_Table(table, c.table);
    EXPECT_EQ(dialog.Showings(), c.showings);
    EXPECT_EQ(file.writes, c.writes);
    EXPECT_EQ(file.file, File_Of(c.table)) << "the file holds the table";
    EXPECT_TRUE(book.unsaved.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BestWinsUpdate,
    ::testing::Values(
        UpdateCase{"RecordTakenWithOKStoresYOU", {Game(1, 41, {kOK})}, {{"YOU", "Bob", "Cy"}, {41, 50, 60}}, 1, 1},
        UpdateCase{"RecordTakenWithATypedName",
                   {Game(2, 90, {Typed("Zo\xc3\xab, Ann")})},
                   {{"Ann", "Zo\xc3\xab, Ann", "Cy"}, {40, 90, 60}},
                   1,
                   1},
        UpdateCase{"RecordWithAnEmptyName", {Game(3, 61, {Typed("")})}, {{"Ann", "Bob", ""}, {40, 50, 61}}, 1, 1},
        UpdateCase{"EqualResultIsNoRecord", {Game(3, 60)}, kStart, 0, 1},
        UpdateCase{"LowerResultIsNoRecordButTheFileIsRewritten", {Game(2, 10)}, kStart, 0, 1},
        UpdateCase{"ZeroIsNeverARecord", {Menu(kClearThenOK), Game(1, 0)}, kCleared, 1, 2},
        UpdateCase{"CustomGameTouchesNothing", {Game(4, 100)}, kStart, 0, 0},
        UpdateCase{"RecordLeftWithDnCare", {Game(1, 99, {Typed("Dee", Exit::DnCare)})}, kStart, 1, 1},
        UpdateCase{"RecordClosedWithTheCloseBox", {Game(1, 99, {Typed("Dee", Exit::CloseBox)})}, kStart, 1, 1},
        UpdateCase{"ClearScoresThenOKClears", {Game(2, 99, {kClearThenOK})}, kCleared, 1, 1},
        UpdateCase{"ClearScoresThenDnCareKeeps", {Game(2, 99, {kClearThenDnCare})}, kStart, 1, 1},
        UpdateCase{"ClearScoresThenCloseBoxKeeps", {Game(2, 99, {kClearThenCloseBox})}, kStart, 1, 1},
        UpdateCase{"OKStandingFromTheMenuViewKeepsTheTable", {Menu(kOK), Game(1, 10)}, kStart, 1, 1},
        UpdateCase{"OKStandingFromAnEarlierRecordKeepsIt",
                   {Game(1, 70, {Typed("Dee")}), Game(2, 20)},
                   {{"Dee", "Bob", "Cy"}, {70, 50, 60}},
                   1,
                   2},
        UpdateCase{"ClOKStandingFromTheMenuKeepsTheClearedTable", {Menu(kClearThenOK), Game(3, 0)}, kCleared, 1, 2},
        UpdateCase{"DnCareStandingOverATypedNameKeepsTheTable",
                   {Game(1, 70, {Typed("Dee", Exit::DnCare)}), Game(1, 30)},
                   kStart,
                   1,
                   2},
        UpdateCase{"CloseBoxDropsAStandingOK",
                   {Game(1, 70, {kOK}), Game(2, 99, {Typed("Dee", Exit::CloseBox)}), Game(3, 1)},
                   {{"YOU", "Bob", "Cy"}, {70, 50, 60}},
                   2,
                   3},
        // Another game, played beside this one, saves its table between the steps or while the dialog is open.
        UpdateCase{"RecordSavedByAnotherGameBeforeTheEndIsKept",
                   {Other({{"Ann", "Bob", "Zed"}, {40, 50, 90}}), Game(1, 41, {Typed("Dee")})},
                   {{"Dee", "Bob", "Zed"}, {41, 50, 90}},
                   1,
                   1},
        UpdateCase{"RecordSavedByAnotherGameWhileTheDialogIsOpenIsKept",
                   {Game_Meanwhile(1, 41, Typed("Dee"), {{"Ann", "Fay", "Cy"}, {40, 95, 60}})},
                   {{"Dee", "Fay", "Cy"}, {41, 95, 60}},
                   1,
                   1},
        UpdateCase{"BetterRecordSavedMeanwhileAtTheSameLevelWins",
                   {Game_Meanwhile(1, 41, Typed("Dee"), {{"Eve", "Bob", "Cy"}, {80, 50, 60}})},
                   {{"Eve", "Bob", "Cy"}, {80, 50, 60}},
                   1,
                   1},
        UpdateCase{"ClearScoresClearsWhatAnotherGameSavedMeanwhile",
                   {Game_Meanwhile(2, 99, kClearThenOK, {{"Ann", "Bob", "Zed"}, {40, 50, 90}})},
                   kCleared,
                   1,
                   1},
        UpdateCase{"DnCareKeepsWhatAnotherGameSavedMeanwhile",
                   {Game_Meanwhile(2, 99, Typed("Dee", Exit::DnCare), {{"Ann", "Bob", "Zed"}, {40, 50, 90}})},
                   {{"Ann", "Bob", "Zed"}, {40, 50, 90}},
                   1,
                   1},
        UpdateCase{"NoRecordWritesTheFileAsItIsNow",
                   {Other({{"Ann", "Fay", "Cy"}, {40, 95, 60}}), Game(2, 10)},
                   {{"Ann", "Fay", "Cy"}, {40, 95, 60}},
                   0,
                   1},
        UpdateCase{"StandingOKNeverCopiesStaleRows",
                   {Game(1, 70, {Typed("Dee")}), Other({{"Dee", "Fay", "Gus"}, {70, 95, 99}}), Game(3, 10)},
                   {{"Dee", "Fay", "Gus"}, {70, 95, 99}},
                   1,
                   2},
        UpdateCase{"StandingClOKNeverClearsAnotherGamesRecord",
                   {Menu(kClearThenOK), Other({{"Gil", "NOBODY", "NOBODY"}, {50, 0, 0}}), Game(2, 0)},
                   {{"Gil", "NOBODY", "NOBODY"}, {50, 0, 0}},
                   1,
                   2},
        UpdateCase{"MenuClearClearsAnotherGamesRecordItShowed",
                   {Other({{"Gil", "Bob", "Cy"}, {50, 50, 60}}), Menu(kClearThenOK)},
                   kCleared,
                   1,
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

// Rule: a Custom game neither touches the dialog nor reads its Tag, even after a record elsewhere.
TEST_F(BestWinsFixture, CustomGameNeverTouchesTheDialog) {
    End_Game(4, 100);
    EXPECT_EQ(dialog.touches, 0);
    EXPECT_EQ(dialog.created, 0);

    dialog.Script({kOK});
    End_Game(1, 90);
    const int touches = dialog.touches;
    const int tagReads = dialog.dialog->tagReads;
    End_Game(4, 100);
    EXPECT_EQ(dialog.touches, touches);
    EXPECT_EQ(dialog.dialog->tagReads, tagReads);
    EXPECT_EQ(file.writes, 1);
}

// Rule: without a record the dialog is neither made, shown nor read: what an earlier showing left in it is no
// change of this game's. The file is written all the same.
TEST_F(BestWinsFixture, NoRecordLeavesTheDialogAlone) {
    End_Game(1, 40);
    EXPECT_EQ(dialog.touches, 0);
    EXPECT_EQ(dialog.created, 0);

    dialog.Script({kOK});
    Menu();
    const int tagReads = dialog.dialog->tagReads;
    End_Game(2, 10);
    EXPECT_EQ(dialog.dialog->tagReads, tagReads);
    EXPECT_EQ(dialog.Showings(), 1);
    EXPECT_EQ(file.writes, 2);
}

// Rule: the record dialog shows the table as the file holds it when the game ends, another game's record included.
TEST_F(BestWinsFixture, RecordDialogShowsTheFileAsItIsNow) {
    file.file = File_Of({{"Ann", "Fay", "Cy"}, {40, 95, 60}});
    dialog.Script({kDnCare});
    End_Game(1, 77);
    const auto& seen = dialog.dialog->seen.back();
    EXPECT_EQ(seen.text[2], "Fay");
    EXPECT_EQ(seen.text[5], "95");
    EXPECT_EQ(seen.text[1], "YOU");
}

// Rule: the record dialog shows the level's row with "YOU" and the result, the other rows from the
// table, and lets only the level's name box be edited.
TEST_F(BestWinsFixture, RecordDialogOffersOnlyTheLevelsNameBox) {
    // A menu view first, so the boxes start read-only and filled: the record dialog must set them itself.
    dialog.Script({kOK});
    Menu();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Put(table, kStart);
        dialog.Script({kDnCare});
        End_Game(level, 95);
        const auto& seen = dialog.dialog->seen.back();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(seen.editable[i], i == level) << "name box " << i;
            EXPECT_FALSE(seen.editable[3 + i]) << "percentage box " << 3 + i;
            EXPECT_EQ(seen.text[i], i == level ? "YOU" : kStart.names[i - 1]);
            EXPECT_EQ(seen.text[3 + i], std::to_string(i == level ? 95 : kStart.scores[i - 1]));
        }
    }
}

// Rule: Clear Scores makes every box read-only and shows NOBODY and 0, in the record dialog too.
TEST_F(BestWinsFixture, ClearScoresLocksEveryBox) {
    dialog.Script({kDnCare});
    End_Game(2, 99);
    FakeBestWinsDialog& d = *dialog.dialog;
    ClearScore_Click(d);
    EXPECT_EQ(d.tag, DialogTag::Clear);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.text[i], "NOBODY");
        EXPECT_EQ(d.text[3 + i], "0");
    }
    for (int box = 1; box <= 6; ++box) EXPECT_FALSE(d.editable[box]) << "box " << box;
    Expect_Table(table, kStart);
}

// Rule: OK turns a standing Clear into ClearThenOK and every other Tag into OK; DnCare always gives NotInList.
TEST(BestWinsButtons, OKAndDnCareSetTheTagAndHide) {
    const std::vector<DialogTag> standing{DialogTag::None, DialogTag::Clear, DialogTag::ClearThenOK, DialogTag::OK,
                                          DialogTag::NotInList};
    for (const DialogTag tag : standing) {
        SCOPED_TRACE(::testing::Message() << "standing Tag " << tag);
        FakeBestWinsDialog d;
        d.tag = tag;
        d.visible = true;
        OKBut_Click(d);
        EXPECT_EQ(d.tag, tag == DialogTag::Clear ? DialogTag::ClearThenOK : DialogTag::OK);
        EXPECT_FALSE(d.visible);
        d.tag = tag;
        d.visible = true;
        DnCare_Click(d);
        EXPECT_EQ(d.tag, DialogTag::NotInList);
        EXPECT_FALSE(d.visible);
    }
}

struct MenuCase {
    const char* name;
    BestWinsEnding ending;
    bool clears;  // and writes at once
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class BestWinsMenuView : public BestWinsFixture, public ::testing::WithParamInterface<MenuCase> {};

// Rule: the menu view shows the table read-only; only Clear Scores then OK changes it, and writes at once.
TEST_P(BestWinsMenuView, OnlyAConfirmedClearChangesAndWrites) {
    const MenuCase& c = GetParam();
    // A record dialog first leaves a name box editable; the view must lock it again.
    dialog.Script({kDnCare});
    End_Game(3, 99);
    const int writesBefore = file.writes;

    dialog.Script({c.ending});
    Menu();
    ASSERT_EQ(dialog.Showings(), 2);
    Expect_Table(table, c.clears ? kCleared : kStart);
    EXPECT_EQ(file.writes, writesBefore + (c.clears ? 1 : 0));
    EXPECT_EQ(file.file, File_Of(c.clears ? kCleared : kStart));
    if (c.ending.exit != Exit::CloseBox) {
        const auto& seen = dialog.dialog->seen.back();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(seen.text[i], kStart.names[i - 1]);
            EXPECT_EQ(seen.text[3 + i], std::to_string(kStart.scores[i - 1]));
        }
        for (int box = 1; box <= 6; ++box) EXPECT_FALSE(seen.editable[box]) << "box " << box;
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, BestWinsMenuView,
                         ::testing::Values(MenuCase{"OK", kOK, false}, MenuCase{"DnCare", kDnCare, false},
                                           MenuCase{"CloseBox", kCloseBox, false},
                                           MenuCase{"ClearScoresThenOK", kClearThenOK, true},
                                           MenuCase{"ClearScoresThenDnCare", kClearThenDnCare, false},
                                           MenuCase{"ClearScoresThenCloseBox", kClearThenCloseBox, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rule: the menu item does nothing while the computer plays, the window is laid out, or a turn closes.
TEST_F(BestWinsFixture, MenuIsIdleWhileBusy) {
    struct Busy {
        const char* what;
        int pointer;
        int pickNo;
    };
    for (const Busy& b : {Busy{"computer playing", PointerShape::NoDrop, 1}, Busy{"laying out", PointerShape::Hourglass, 1},
                          Busy{"turn closing", PointerShape::Default, state.Equals + 1}}) {
        SCOPED_TRACE(b.what);
        surface.pointer = b.pointer;
        state.PickNo = static_cast<std::uint8_t>(b.pickNo);
        Menu();
        EXPECT_EQ(dialog.touches, 0);
    }
}

// Rule: loading takes the table from the file, or the cleared table when there is none, and creates nothing.
TEST_F(BestWinsFixture, LoadReadsTheFileOrStartsCleared) {
    file.file.reset();
    file.reads = 0;
    Load_Best_Wins(table, file);
    Expect_Table(table, kCleared);
    EXPECT_EQ(file.writeAttempts, 0);

    file.file = File_Of({{"Dee", "", "Zo\xc3\xab"}, {1, 2, 100}});
    Load_Best_Wins(table, file);
    Expect_Table(table, {{"Dee", "", "Zo\xc3\xab"}, {1, 2, 100}});
    EXPECT_EQ(file.writeAttempts, 0);
}

// Rule: a write that fails leaves the old file and the table as the showing made it; the game goes on, and the
// next save that can write writes this game's changes, applied to the file as it is then.
TEST_F(BestWinsFixture, FailedWriteKeepsTheOldFileAndTheTable) {
    file.file = File_Of(kStart);
    file.failWrites = true;
    dialog.Script({Typed("Dee")});
    End_Game(1, 80);
    Expect_Table(table, {{"Dee", "Bob", "Cy"}, {80, 50, 60}});
    EXPECT_EQ(file.writeAttempts, 1);
    EXPECT_EQ(file.file, File_Of(kStart));

    dialog.Script({kDnCare});
    Menu();
    EXPECT_EQ(dialog.dialog->seen.back().text[1], "Dee") << "the menu shows the record not yet saved";

    dialog.Script({kClearThenOK});
    Menu();
    Expect_Table(table, kCleared);
    EXPECT_EQ(file.file, File_Of(kStart));

    // The disk takes saves again; another game has saved a record meanwhile, and this one a record after the
    // clearing: the clearing and the record come after the other game's.
    file.failWrites = false;
    file.file = File_Of({{"Ann", "Fay", "Cy"}, {40, 95, 60}});
    dialog.Script({Typed("Hal")});
    End_Game(3, 30);
    Expect_Table(table, {{"NOBODY", "NOBODY", "Hal"}, {0, 0, 30}});
    EXPECT_EQ(file.file, File_Of({{"NOBODY", "NOBODY", "Hal"}, {0, 0, 30}}));
    EXPECT_TRUE(book.unsaved.empty());
}

}  // namespace
