// The kept settings: how the file's lines read, what a choice writes into the file, and how a start begins.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "core/FlipTimes.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "disk/FolderLock.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "testkit/FakeSurface.h"

namespace {

namespace fs = std::filesystem;

const std::string kHeader = "# Tessel's settings, written by the game whenever one changes (see tessel(6)).\n";

struct Kept {
    int level, equals, couples, depth;
    float flipTime;
    bool operator==(const Kept&) const = default;
};

void PrintTo(const Kept& k, std::ostream* os) {
    *os << "level " << k.level << ", " << k.equals << " x " << k.couples << " depth " << k.depth << ", flip time "
        << k.flipTime << " s";
}

Kept Read(const std::string& text, bool cut = false) {
    const Settings s = Read_Settings(SettingsText::Parse(text, cut));
    return {s.level, s.equals, s.couples, s.depth, kFlipTimes.at(static_cast<std::size_t>(s.flipItem - 1))};
}

const Kept kFirstRun{1, 2, 32, 2, 1.0f};

struct ReadCase {
    const char* what;
    std::string text;
    Kept kept;
};

// Rule: each setting comes from its own line; a line that is missing or holds no value of its setting gives that
// setting's first-run value, a Custom board breaking the Custom rules gives the first-run board, and a think depth
// beyond its board's faces the first-run depth; nothing else is touched by a bad line.
TEST(SettingsRead, EachBadPartGivesItsFirstRunValue) {
    const ReadCase cases[] = {
        {"no file", "", kFirstRun},
        {"Beginner", "level=beginner\n", kFirstRun},
        {"Intermediate", "level=intermediate\n", {2, 2, 32, 2, 1.0f}},
        {"Expert", "level=expert\n", {3, 2, 32, 2, 1.0f}},
        {"Custom with its board and depth",
         "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=7\n", {4, 5, 20, 7, 1.0f}},
        {"Custom without numbers: the dialogs' first offer", "level=custom\n", {4, 2, 32, 2, 1.0f}},
        {"the Custom board kept under another level", "level=expert\ncustom-equals=10\ncustom-couples=55\n"
         "custom-depth=55\n", {3, 10, 55, 55, 1.0f}},
        {"eleven faces are raised to twelve", "custom-equals=3\ncustom-couples=11\ncustom-depth=12\n",
         {1, 3, 12, 12, 1.0f}},
        {"0.5 s", "flip-time=0.5\n", {1, 2, 32, 2, 0.5f}},
        {"0.75 s", "flip-time=0.75\n", {1, 2, 32, 2, 0.75f}},
        {"1 s", "flip-time=1\n", kFirstRun},
        {"2 s", "flip-time=2\n", {1, 2, 32, 2, 2.0f}},
        {"3 s", "flip-time=3\n", {1, 2, 32, 2, 3.0f}},
        {"seconds written otherwise", "flip-time=0.50\nlevel=expert\n", {3, 2, 32, 2, 0.5f}},
        {"1.0 s", "flip-time=1.0\nlevel=expert\n", {3, 2, 32, 2, 1.0f}},
        {"blanks, CR LF and no last line end", "  level =  expert \r\n\tflip-time\t=\t2", {3, 2, 32, 2, 2.0f}},
        {"a key given twice counts as given last", "level=expert\nflip-time=3\nlevel=intermediate\n",
         {2, 2, 32, 2, 3.0f}},
        {"comments and lines of other forms are skipped",
         "# level=expert\nlevel\n=expert\nLEVEL=expert\nlevel expert\nflip-time=2\n", {1, 2, 32, 2, 2.0f}},
        {"unknown keys change nothing", "match-me=3\nlevel=expert\nsound=off\n", {3, 2, 32, 2, 1.0f}},

        // Absurd values: only the part that holds one falls back.
        {"a level not on the menu", "level=master\nflip-time=2\n", {1, 2, 32, 2, 2.0f}},
        {"a level's word in capitals", "level=Expert\n", kFirstRun},
        {"a level by its number", "level=3\n", kFirstRun},
        {"a flip time not on the menu", "level=expert\nflip-time=1.25\n", {3, 2, 32, 2, 1.0f}},
        {"no flip time at all", "level=expert\nflip-time=0\n", {3, 2, 32, 2, 1.0f}},
        {"a flip time with a unit", "flip-time=2s\nlevel=expert\n", {3, 2, 32, 2, 1.0f}},
        {"a flip time as an exponent", "flip-time=2e0\nlevel=expert\n", {3, 2, 32, 2, 1.0f}},
        {"a negative flip time", "flip-time=-2\nlevel=expert\n", {3, 2, 32, 2, 1.0f}},
        {"a set of one card", "level=custom\ncustom-equals=1\ncustom-couples=20\ncustom-depth=7\n",
         {4, 2, 32, 7, 1.0f}},
        {"a set of eleven", "level=custom\ncustom-equals=11\ncustom-couples=20\ncustom-depth=7\n", {4, 2, 32, 7, 1.0f}},
        {"nine faces", "level=custom\ncustom-equals=5\ncustom-couples=9\ncustom-depth=7\n", {4, 2, 32, 7, 1.0f}},
        {"fifty-six faces", "level=custom\ncustom-equals=5\ncustom-couples=56\ncustom-depth=7\n", {4, 2, 32, 7, 1.0f}},
        {"a set size in words", "level=custom\ncustom-equals=five\ncustom-couples=20\n", {4, 2, 32, 2, 1.0f}},
        {"a signed set size", "level=custom\ncustom-equals=+5\ncustom-couples=20\n", {4, 2, 32, 2, 1.0f}},
        {"a board without its faces", "level=custom\ncustom-equals=5\n", {4, 2, 32, 2, 1.0f}},
        {"a depth beyond the board's faces", "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=21\n",
         {4, 5, 20, 2, 1.0f}},
        {"a depth of the raised faces", "level=custom\ncustom-equals=5\ncustom-couples=11\ncustom-depth=12\n",
         {4, 5, 12, 12, 1.0f}},
        {"a depth of none", "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=0\n", {4, 5, 20, 2, 1.0f}},
        {"a depth beyond the first-run board", "level=custom\ncustom-equals=1\ncustom-couples=20\ncustom-depth=40\n",
         {4, 2, 32, 2, 1.0f}},
        {"a depth too long for a number", "level=custom\ncustom-equals=5\ncustom-couples=20\n"
         "custom-depth=99999999999999999999\n", {4, 5, 20, 2, 1.0f}},
        {"a depth with a fraction", "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=2.5\n",
         {4, 5, 20, 2, 1.0f}},
        {"a control character in a value", std::string("level=exp\x01" "ert\nflip-time=2\n"), {1, 2, 32, 2, 2.0f}},
        {"binary junk", std::string("\x7f" "ELF\x02\x01\x01\0\0\0level=\xff\xfe\n\0\0", 21), kFirstRun},
        {"a NUL inside a line", std::string("level=expert\0\nflip-time=2\n", 26), {1, 2, 32, 2, 2.0f}},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(Read(c.text), c.kept) << c.what;
}

// Rule: of a file longer than what is read, the last line read may be cut off: it is skipped, the rest is read.
TEST(SettingsRead, TheLastLineOfACutHeadIsSkipped) {
    EXPECT_EQ(Read("level=expert\nflip-time=0.7", true), (Kept{3, 2, 32, 2, 1.0f}));
    EXPECT_EQ(Read("level=expert\nflip-time=0.75\n", true), (Kept{3, 2, 32, 2, 0.75f}));
    EXPECT_EQ(Read("level=expe", true), kFirstRun);
}

GameState At_Level(int level) {
    GameState g;
    Set_Start_Values(g);
    Set_Fixed_Level(g, level);
    return g;
}

GameState At_Custom(int equals, int couples, int depth) {
    GameState g;
    Set_Start_Values(g);
    Set_Custom_Level(g, equals, couples, depth);
    return g;
}

struct WriteCase {
    const char* what;
    std::string before;  // the file as it is when the choice is kept
    std::function<bool(SettingsText&)> choose;
    bool changed;
    std::string after;  // without the header line
};

// Rule: a choice sets only its own lines, in their places or after the others, and keeps every other setting of
// the file as it was, whether this version knows it or not; comments and lines of other forms are not written back.
TEST(SettingsWrite, AChoiceSetsOnlyItsOwnLines) {
    const auto level = [](int l) { return [l](SettingsText& t) { return Keep_Level(t, At_Level(l)); }; };
    const auto custom = [](int e, int c, int d) {
        return [=](SettingsText& t) { return Keep_Level(t, At_Custom(e, c, d)); };
    };
    const auto flip = [](double seconds) {
        return [seconds](SettingsText& t) { return Keep_Flip_Time(t, Flip_Time_Item(seconds)); };
    };
    const WriteCase cases[] = {
        {"a flip time into no file", "", flip(0.75), true, "flip-time=0.75\n"},
        {"each flip time", "flip-time=0.75\n", flip(3), true, "flip-time=3\n"},
        {"a level into no file", "", level(2), true, "level=intermediate\n"},
        {"a Custom board", "flip-time=2\n", custom(5, 20, 7), true,
         "flip-time=2\nlevel=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=7\n"},
        {"a raised Custom board keeps its faces and depth as played", "", custom(3, 11, 12), true,
         "level=custom\ncustom-equals=3\ncustom-couples=12\ncustom-depth=12\n"},
        {"a fixed level after Custom keeps the Custom board",
         "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=7\n", level(3), true,
         "level=expert\ncustom-equals=5\ncustom-couples=20\ncustom-depth=7\n"},
        {"the same level again changes nothing", "level=expert\nflip-time=2\n", level(3), false,
         "level=expert\nflip-time=2\n"},
        {"the same Custom board again changes nothing",
         "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=7\n", custom(5, 20, 7), false,
         "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=7\n"},
        {"another depth on the same board", "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=7\n",
         custom(5, 20, 9), true, "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=9\n"},
        {"a later version's settings stay", "match-me-level=3\nlevel=beginner\nsound=off\n", level(2), true,
         "match-me-level=3\nlevel=intermediate\nsound=off\n"},
        {"a bad line of another setting stays", "level=master\nflip-time=1\n", flip(2), true,
         "level=master\nflip-time=2\n"},
        {"comments and junk are not written back", "# mine\nlevel=expert\njunk\nLEVEL=x\n", flip(0.5), true,
         "level=expert\nflip-time=0.5\n"},
        {"a key given twice is written once", "level=expert\nflip-time=2\nlevel=beginner\n", flip(1), true,
         "level=beginner\nflip-time=1\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsText text = SettingsText::Parse(c.before);
        EXPECT_EQ(c.choose(text), c.changed);
        EXPECT_EQ(text.Format(), kHeader + c.after);
    }
}

// Rule: whatever is kept reads back as kept: every fixed level, every flip time, and every Custom board with every
// depth the dialogs let the user choose.
TEST(SettingsWrite, WhatIsKeptReadsBack) {
    for (const float seconds : kFlipTimes) {
        for (int level = 1; level <= 3; ++level) {
            SettingsText text;
            Keep_Level(text, At_Level(level));
            Keep_Flip_Time(text, Flip_Time_Item(seconds));
            EXPECT_EQ(Read(text.Format()), (Kept{level, 2, 32, 2, seconds}));
        }
    }
    for (int e = kMinEquals; e <= kMaxEquals; ++e) {
        for (int c = kMinCouples; c <= kMaxCouples; ++c) {
            for (int d = 1; d <= Raise_Couples(c); ++d) {
                SettingsText text;
                Keep_Level(text, At_Custom(e, c, d));
                ASSERT_EQ(Read(text.Format()), (Kept{4, e, Raise_Couples(c), d, kFirstFlipTime}))
                    << e << " x " << c << " depth " << d;
            }
        }
    }
}

// Rule: a start begins at the kept level, board and think depth, with the kept flip time and its check mark.
TEST(SettingsStart, BeginsWithWhatWasKept) {
    struct StartCase {
        Settings kept;
        int level, rows, cols, equals, couples, recallSize;
        float flipTime;
    };
    // The lines a file keeps of a level; the rest first-run values.
    const auto Kept = [](int level, int equals, int couples, int depth, double flipTime) {
        Settings s;
        s.level = level;
        s.equals = equals;
        s.couples = couples;
        s.depth = depth;
        s.flipItem = Flip_Time_Item(flipTime);
        return s;
    };
    const StartCase cases[] = {
        {Settings{}, 1, 8, 8, 2, 32, 12, 1.0f},
        {Kept(2, 2, 32, 2, 0.5), 2, 15, 15, 5, 45, 75, 0.5f},
        {Kept(3, 2, 32, 2, 3.0), 3, 16, 25, 8, 50, 48, 3.0f},
        {Kept(4, 5, 20, 7, 0.75), 4, 10, 10, 5, 20, 35, 0.75f},
        {Kept(4, 10, 55, 55, 2.0), 4, 22, 25, 10, 55, 550, 2.0f},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.level);
        GameState g;
        g.PickNo = 9;
        FakeSurface surface;
        Set_Kept_Values(g, surface, c.kept);
        EXPECT_EQ(g.Level, c.level);
        EXPECT_EQ(g.Rows, c.rows);
        EXPECT_EQ(g.Cols, c.cols);
        EXPECT_EQ(g.Equals, c.equals);
        EXPECT_EQ(g.Couples, c.couples);
        EXPECT_EQ(g.RecallSize, c.recallSize);
        EXPECT_FLOAT_EQ(g.FlipTime, c.flipTime);
        EXPECT_EQ(g.PickNo, 1);
        for (const float seconds : kFlipTimes) {
            EXPECT_EQ(surface.timeChecks[static_cast<std::size_t>(Flip_Time_Item(seconds))], seconds == c.flipTime)
                << seconds << " s";
        }
    }
}

// A scratch configuration folder, removed afterwards.
struct SettingsFolder : ::testing::Test {
    SettingsFolder() {
        std::string pattern = (fs::temp_directory_path() / "tessel-settings-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        root = pattern;
    }
    ~SettingsFolder() override {
        std::error_code error;
        fs::remove_all(root, error);
    }
    std::string File_Text() const {
        std::ifstream in(root / "tessel" / "tessel.conf", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path root;
};

// Rule: two games open at once each keep their own choice in the file as the other left it: neither choice is lost.
TEST_F(SettingsFolder, TwoGamesKeepEachOthersChoices) {
    SettingsFile first;
    SettingsFile second;
    first.Open(root / "tessel");
    second.Open(root / "tessel");
    EXPECT_FALSE(fs::exists(root / "tessel")) << "opening makes nothing";
    first.Flip_Time_Chosen(Flip_Time_Item(3.0));
    second.Level_Chosen(At_Custom(5, 20, 7));
    first.Level_Chosen(At_Level(2));
    EXPECT_EQ(File_Text(), kHeader + "flip-time=3\nlevel=intermediate\ncustom-equals=5\ncustom-couples=20\n"
                                     "custom-depth=7\n");
    struct stat st {};
    ASSERT_EQ(::stat((root / "tessel").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the folder is the user's alone, as the XDG rules ask";
    EXPECT_EQ(Read(File_Text()), (Kept{2, 5, 20, 7, 3.0f}));
}

// Rule: without a folder (no usable home) nothing is read and nothing is written, anywhere.
TEST_F(SettingsFolder, NoFolderKeepsNothing) {
    SettingsFile file;
    const Settings s = file.Open(std::nullopt);
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.flipItem, Flip_Time_Item(kFirstFlipTime));
    file.Level_Chosen(At_Level(3));
    file.Flip_Time_Chosen(Flip_Time_Item(0.5));
    EXPECT_TRUE(fs::is_empty(root));
}

}  // namespace

namespace {

// Rule: the Match Me standing reads back as kept; a file of an older version (no Match Me lines) gives the first-run
// standing, and each bad Match Me value gives its own first-run value and leaves the others and the rest alone.
TEST(SettingsMatchMe, KeptReadsBackOldFilesAndBadValuesGiveDefaults) {
    const MatchMeStanding kept{23, 2, MatchMeTrend::Up, 7, 20};
    SettingsText text = SettingsText::Parse("level=expert\nflip-time=2\n");
    EXPECT_TRUE(Keep_Match_Me(text, kept));
    EXPECT_FALSE(Keep_Match_Me(text, kept)) << "the same standing again changes nothing";
    EXPECT_EQ(text.Format(), kHeader + "level=expert\nflip-time=2\nmatchme-computer=careful\nmatchme-cards=23\n"
                                       "matchme-step=2\nmatchme-trend=up\nmatchme-games=7\nmatchme-best-beaten=20\n");
    const Settings back = Read_Settings(SettingsText::Parse(text.Format()));
    EXPECT_EQ(back.matchMe, kept);
    EXPECT_EQ(back.level, 3);
    EXPECT_EQ(back.flipItem, Flip_Time_Item(2.0));

    const Settings old = Read_Settings(SettingsText::Parse("level=custom\ncustom-equals=5\ncustom-couples=20\n"));
    EXPECT_EQ(old.matchMe, MatchMeStanding{});
    EXPECT_EQ(old.level, 4);

    struct BadCase {
        const char* line;
        MatchMeStanding read;
    };
    const std::string good =
        "matchme-computer=careful\nmatchme-cards=23\nmatchme-step=2\nmatchme-trend=down\nmatchme-games=7\nmatchme-best-beaten=20\n";
    const MatchMeStanding base{23, 2, MatchMeTrend::Down, 7, 20};
    const auto with = [&base](auto change) {
        MatchMeStanding s = base;
        change(s);
        return s;
    };
    const BadCase cases[] = {
        {"matchme-cards=1", with([](auto& s) { s.cards = 12; })},
        {"matchme-cards=65", with([](auto& s) { s.cards = 12; })},
        {"matchme-cards=twelve", with([](auto& s) { s.cards = 12; })},
        {"matchme-cards=-4", with([](auto& s) { s.cards = 12; })},
        {"matchme-cards=64", with([](auto& s) { s.cards = 64; })},
        {"matchme-cards=2", with([](auto& s) { s.cards = 2; })},
        {"matchme-step=0", with([](auto& s) { s.step = kMatchMeStartStep; })},
        {"matchme-step=3.5", with([](auto& s) { s.step = kMatchMeStartStep; })},
        {"matchme-trend=sideways", with([](auto& s) { s.trend = MatchMeTrend::None; })},
        {"matchme-trend=none", with([](auto& s) { s.trend = MatchMeTrend::None; })},
        {"matchme-games=99999999999", with([](auto& s) { s.games = 0; })},
        {"matchme-best-beaten=1", with([](auto& s) { s.bestBeaten = 0; })},
        {"matchme-best-beaten=70", with([](auto& s) { s.bestBeaten = 0; })},
        {"matchme-best-beaten=0", with([](auto& s) { s.bestBeaten = 0; })},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.line);
        const Settings s = Read_Settings(SettingsText::Parse("level=matchme\n" + good + c.line + "\n"));
        EXPECT_EQ(s.matchMe, c.read);
        EXPECT_EQ(s.level, kMatchMeLevel);
    }
    EXPECT_EQ(Read_Settings(SettingsText::Parse("level=match-me\n")).level, 1) << "not a level word: Beginner";
}

// Rule: a standing of the earlier Match Me (its lines without the careful computer's mark) starts afresh and keeps
// only its count of games, which is written back with the next standing and read again as it is.
TEST(SettingsMatchMe, StandingAgainstTheEarlierComputerStartsAfresh) {
    struct UpgradeCase {
        const char* lines;
        int earlierGames;
    };
    const UpgradeCase cases[] = {
        {"matchme-cards=64\nmatchme-step=1\nmatchme-trend=up\nmatchme-games=40\nmatchme-best-beaten=64\n", 40},
        {"matchme-cards=30\n", 0},
        {"matchme-games=3\nmatchme-computer=levels\n", 3},
        {"matchme-games=seven\nmatchme-best-beaten=20\n", 0},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.lines);
        SettingsText text = SettingsText::Parse(std::string("level=matchme\n") + c.lines);
        const Settings s = Read_Settings(text);
        MatchMeStanding fresh;
        fresh.earlierGames = c.earlierGames;
        EXPECT_EQ(s.matchMe, fresh);
        EXPECT_EQ(s.level, kMatchMeLevel);
        EXPECT_EQ(Read_Settings(text).matchMe, fresh) << "read again before a game: the same";

        const MatchMeStanding next = Match_Me_After_Game(s.matchMe, 20, 12, 32);
        EXPECT_TRUE(Keep_Match_Me(text, next));
        EXPECT_EQ(Read_Settings(SettingsText::Parse(text.Format())).matchMe, next);
        EXPECT_EQ(next.earlierGames, c.earlierGames);
        EXPECT_EQ(next.games, 1);
    }
}

// Rule: a start at Match Me deals the Beginner board against the kept memory and shows it.
TEST(SettingsMatchMe, StartAtMatchMeShowsTheKeptMemory) {
    Settings kept;
    kept.level = kMatchMeLevel;
    kept.matchMe.cards = 31;
    GameState g;
    FakeSurface surface;
    Set_Kept_Values(g, surface, kept);
    EXPECT_EQ(g.Level, kMatchMeLevel);
    EXPECT_EQ(g.Rows * g.Cols, 64);
    EXPECT_EQ(g.RecallSize, 31);
    EXPECT_EQ(surface.matchMeCards, 31);
    EXPECT_EQ(g.MatchMe, kept.matchMe);

    // Another level starts with the standing all the same, for the first Match Me game of the run.
    kept.level = 2;
    GameState other;
    FakeSurface plain;
    Set_Kept_Values(other, plain, kept);
    EXPECT_EQ(other.MatchMe.cards, 31);
    EXPECT_EQ(plain.matchMeCards, 0);
    EXPECT_EQ(plain.Count("Show_Match_Me_Memory(0)"), 0);
}

// Rule: a finished Match Me game writes its standing into the file as the file is then, other settings kept.
TEST_F(SettingsFolder, MatchMeIsWrittenBesideTheOtherSettings) {
    SettingsFile file;
    file.Open(root / "tessel");
    file.Flip_Time_Chosen(Flip_Time_Item(0.75));
    GameState g;
    Set_Start_Values(g);
    g.Level = kMatchMeLevel;
    file.Level_Chosen(g);
    file.Match_Me_Played(MatchMeStanding{18, 6, MatchMeTrend::Up, 1, 12});
    EXPECT_EQ(File_Text(), kHeader + "flip-time=0.75\nlevel=matchme\nmatchme-computer=careful\nmatchme-cards=18\n"
                                     "matchme-step=6\nmatchme-trend=up\nmatchme-games=1\nmatchme-best-beaten=12\n");
    SettingsFile again;
    const Settings s = again.Open(root / "tessel");
    EXPECT_EQ(s.level, kMatchMeLevel);
    EXPECT_EQ(s.matchMe.cards, 18);
}

}  // namespace

namespace {

// Rule: a choice made while another game holds the folder's lock all through the patience is neither written nor
// lost: the file stays as the other game leaves it, and the choice is written, into the file as it is then, with
// the next setting that changes or at the program's end (Save_Unsaved), whichever comes first.
TEST_F(SettingsFolder, AChoiceKeptOutByTheLockIsWrittenLater) {
    struct LaterCase {
        const char* what;
        std::function<void(SettingsFile&)> later;
        std::string expected;
    };
    const LaterCase cases[] = {
        {"the next choice", [](SettingsFile& f) { f.Level_Chosen(At_Level(3)); },
         kHeader + "flip-time=3\nlevel=expert\n"},
        {"the program's end", [](SettingsFile& f) { EXPECT_TRUE(f.Save_Unsaved()); },
         kHeader + "flip-time=3\nlevel=intermediate\n"},
    };
    for (const LaterCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "tessel");
        SettingsFile game(std::chrono::milliseconds(100));
        SettingsFile other;
        game.Open(root / "tessel");
        other.Open(root / "tessel");
        other.Flip_Time_Chosen(1);  // makes the folder
        {
            const FolderLock otherGamesSave(root / "tessel");
            ASSERT_TRUE(otherGamesSave.Held());
            game.Flip_Time_Chosen(5);
            EXPECT_EQ(File_Text(), kHeader + "flip-time=0.5\n") << "nothing is written without the lock";
            EXPECT_FALSE(game.Save_Unsaved()) << "the lock is still held";
        }
        other.Level_Chosen(At_Level(2));
        c.later(game);
        EXPECT_EQ(File_Text(), c.expected);
        EXPECT_TRUE(game.Save_Unsaved()) << "nothing is left unsaved";
    }
}

// Writes n lines of keys the game does not know, as a later version might.
void Put_Lines(std::ostream& out, int from, int to) {
    for (int i = from; i < to; ++i) out << "later-version-key-" << i << "=value " << i << "\n";
}

// Whether the file at path, from offset on, holds exactly what old holds: compared a block at a time, so that a
// file of 100 MB needs no 100 MB of memory.
::testing::AssertionResult Same_From(const fs::path& path, std::uintmax_t offset, const fs::path& old) {
    std::ifstream a(path, std::ios::binary);
    std::ifstream b(old, std::ios::binary);
    a.seekg(static_cast<std::streamoff>(offset));
    std::string x(1 << 20, '\0');
    std::string y(1 << 20, '\0');
    for (std::uintmax_t at = 0;; at += x.size()) {
        a.read(x.data(), static_cast<std::streamsize>(x.size()));
        b.read(y.data(), static_cast<std::streamsize>(y.size()));
        if (a.gcount() != b.gcount() || x.compare(0, a.gcount(), y, 0, b.gcount()) != 0) {
            return ::testing::AssertionFailure() << "differs in the block at " << at << " of the old file";
        }
        if (a.gcount() == 0) return ::testing::AssertionSuccess();
    }
}

// The first n bytes of the file.
std::string Head_Of(const fs::path& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string head(n, '\0');
    in.read(head.data(), static_cast<std::streamsize>(n));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// Rule: a file longer than the 64 KiB the game reads keeps every line after a setting changes: the head read is
// rewritten with the setting, which goes first when the head did not hold it, and what follows stays as it stood.
// The 100 MB file is mostly a hole, made in no time; its replacement is checked a block at a time.
TEST_F(SettingsFolder, ALongFileKeepsEveryLine) {
    struct LongCase {
        const char* what;
        std::function<void(std::ofstream&)> write;
    };
    const LongCase cases[] = {
        {"10 000 lines", [](std::ofstream& out) { Put_Lines(out, 0, 10000); }},
        {"100 MB",
         [](std::ofstream& out) {
             Put_Lines(out, 0, 4000);
             out.seekp(100 * 1000 * 1000 - 1000);  // a hole of NULs, then lines again
             Put_Lines(out, 4000, 4030);
         }},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "tessel");
        fs::create_directory(root / "tessel");
        const fs::path path = root / "tessel" / "tessel.conf";
        {
            std::ofstream out(path, std::ios::binary);
            out << "flip-time=2\n";
            c.write(out);
        }
        // The old file lives on under a second name after the game replaces it.
        fs::create_hard_link(path, root / "old");
        const std::uintmax_t oldSize = fs::file_size(path);
        ASSERT_GT(oldSize, 64u * 1024);

        SettingsFile game;
        EXPECT_EQ(game.Open(root / "tessel").flipItem, 4);
        game.Level_Chosen(At_Level(3));
        const std::string ahead = kHeader + "level=expert\n";
        EXPECT_EQ(Head_Of(path, ahead.size()), ahead);
        EXPECT_TRUE(Same_From(path, ahead.size(), root / "old"));
        EXPECT_EQ(fs::file_size(path), oldSize + ahead.size());

        game.Flip_Time_Chosen(1);  // a key the head holds changes in its place
        EXPECT_EQ(Head_Of(path, ahead.size() + 14), ahead + "flip-time=0.5\n");
        EXPECT_EQ(fs::file_size(path), oldSize + ahead.size() + 2);
        SettingsFile again;
        const Settings s = again.Open(root / "tessel");
        EXPECT_EQ(s.level, 3);
        EXPECT_EQ(s.flipItem, 1);
        fs::remove(root / "old");
    }
}

}  // namespace
