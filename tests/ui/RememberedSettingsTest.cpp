// The real main window started on a real disk with whatever the user's configuration folder holds: the level, board,
// think depth and flip time it shows, and what a later choice leaves in the folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "core/FlipTimes.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "dialogs/CustomBoardDialog.h"
#include "dialogs/NumberBox.h"
#include "testkit/ProgramEnded.h"
#include "testkit/UserBeginsRandom.h"
#include "tests/dialogs/ModalSteps.h"
#include "ui/FieldLayout.h"
#include "ui/Tessel.h"

namespace {

namespace fs = std::filesystem;

const std::string kHeader = "# Tessel's settings, written by the game whenever one changes (see tessel(6)).\n";

std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::string Printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// What a path is: its kind and permissions, a link's target, a small file's bytes.
std::string Describe(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(p).string();
    if (S_ISFIFO(st.st_mode)) return "fifo " + Octal(st.st_mode);
    if (S_ISDIR(st.st_mode)) return "folder " + Octal(st.st_mode);
    if (!S_ISREG(st.st_mode)) return "something else";
    if (st.st_size > 1024 * 1024) return "file " + Octal(st.st_mode) + " of " + std::to_string(st.st_size) + " bytes";
    std::ifstream in(p, std::ios::binary);
    return "file " + Octal(st.st_mode) + " " + Printable({std::istreambuf_iterator<char>(in), {}});
}

std::string File(mode_t mode, const std::string& bytes) { return "file " + Octal(mode) + " " + Printable(bytes); }

using Listing = std::map<std::string, std::string>;

Listing Snapshot(const fs::path& root) {
    Listing out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        out[it->path().lexically_relative(root).string()] = Describe(it->path());
    }
    return out;
}

// The scratch folder: a home with its configuration folder, and a folder outside it.
struct Scene {
    fs::path root;
    fs::path Home() const { return root / "home"; }
    fs::path Folder() const { return Home() / ".config/tessel"; }
    fs::path File() const { return Folder() / "tessel.conf"; }
    fs::path Outside() const { return root / "outside"; }

    void Put(const std::string& bytes, mode_t mode = 0644) const { Put_At(File(), bytes, mode); }
    static void Put_At(const fs::path& p, const std::string& bytes, mode_t mode = 0644) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        ::chmod(p.c_str(), mode);
    }
};

enum class Env { Home, NoHome, RelativeXdg, AbsoluteXdg };

// What the window shows after the start.
struct Shown {
    int level, rows, cols, equals, couples, depth;
    float flipTime;
};

const Shown kBeginner{1, 8, 8, 2, 32, 6, 1.0f};
const Shown kIntermediate{2, 15, 15, 5, 45, 15, 1.0f};
const Shown kExpert{3, 16, 25, 8, 50, 6, 1.0f};

struct StartCase {
    const char* name;
    std::function<void(const Scene&)> plant;
    Shown shown;
    // What differs after the user chooses Flip Time > 3 Sec ("missing": gone); the rest stays as it was.
    std::function<Listing()> changes;
    Env env = Env::Home;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

Listing Nothing() { return {}; }
// The folder made for the user alone and the file written, with these lines after the header.
std::function<Listing()> New_File(const std::string& lines) {
    return [lines] {
        return Listing{{"home/.config", "folder 0700"},
                       {"home/.config/tessel", "folder 0700"},
                       {"home/.config/tessel/tessel.conf", File(0644, kHeader + lines)}};
    };
}
// The file there rewritten with these lines after the header.
std::function<Listing()> Rewritten(const std::string& lines) {
    return [lines] { return Listing{{"home/.config/tessel/tessel.conf", File(0644, kHeader + lines)}}; };
}

const std::string kCustom = "level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=7\n";

const StartCase kCases[] = {
    {"NoFileStartsAsAFirstRun", [](const Scene&) {}, kBeginner, New_File("flip-time=3\n")},
    {"Intermediate", [](const Scene& s) { s.Put("level=intermediate\n"); }, kIntermediate,
     Rewritten("level=intermediate\nflip-time=3\n")},
    {"Expert", [](const Scene& s) { s.Put("level=expert\n"); }, kExpert, Rewritten("level=expert\nflip-time=3\n")},
    {"CustomWithItsBoardAndDepth", [](const Scene& s) { s.Put(kCustom); }, {4, 10, 10, 5, 20, 7, 1.0f},
     Rewritten(kCustom + "flip-time=3\n")},
    {"LargestCustomBoard",
     [](const Scene& s) { s.Put("level=custom\ncustom-equals=10\ncustom-couples=55\ncustom-depth=55\n"); },
     {4, 22, 25, 10, 55, 55, 1.0f},
     Rewritten("level=custom\ncustom-equals=10\ncustom-couples=55\ncustom-depth=55\nflip-time=3\n")},
    {"HalfASecond", [](const Scene& s) { s.Put("flip-time=0.5\n"); }, {1, 8, 8, 2, 32, 6, 0.5f},
     Rewritten("flip-time=3\n")},
    {"ThreeQuartersOfASecond", [](const Scene& s) { s.Put("flip-time=0.75\n"); }, {1, 8, 8, 2, 32, 6, 0.75f},
     Rewritten("flip-time=3\n")},
    {"TwoSeconds", [](const Scene& s) { s.Put("level=expert\nflip-time=2\n"); }, {3, 16, 25, 8, 50, 6, 2.0f},
     Rewritten("level=expert\nflip-time=3\n")},
    // Choosing what the file holds already writes nothing.
    {"ThreeSecondsChosenAgainWritesNothing", [](const Scene& s) { s.Put("flip-time=3\n"); }, {1, 8, 8, 2, 32, 6, 3.0f},
     Nothing},

    // Absurd values: each bad part gives its first-run value, the rest is used; the choice rewrites only its line.
    {"DepthBeyondTheBoard",
     [](const Scene& s) { s.Put("level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=21\n"); },
     {4, 10, 10, 5, 20, 2, 1.0f},
     Rewritten("level=custom\ncustom-equals=5\ncustom-couples=20\ncustom-depth=21\nflip-time=3\n")},
    {"SetSizeOutsideTheCustomRules",
     [](const Scene& s) { s.Put("level=custom\ncustom-equals=11\ncustom-couples=20\ncustom-depth=7\n"); },
     {4, 8, 8, 2, 32, 7, 1.0f},
     Rewritten("level=custom\ncustom-equals=11\ncustom-couples=20\ncustom-depth=7\nflip-time=3\n")},
    {"FacesOutsideTheCustomRules",
     [](const Scene& s) { s.Put("level=custom\ncustom-equals=5\ncustom-couples=300\ncustom-depth=7\n"); },
     {4, 8, 8, 2, 32, 7, 1.0f},
     Rewritten("level=custom\ncustom-equals=5\ncustom-couples=300\ncustom-depth=7\nflip-time=3\n")},
    {"FlipTimeNotOnTheMenu", [](const Scene& s) { s.Put("level=expert\nflip-time=1.25\n"); }, kExpert,
     Rewritten("level=expert\nflip-time=3\n")},
    {"LevelNotOnTheMenu", [](const Scene& s) { s.Put("level=grandmaster\nflip-time=2\n"); }, {1, 8, 8, 2, 32, 6, 2.0f},
     Rewritten("level=grandmaster\nflip-time=3\n")},
    {"UnknownKeysAreKept", [](const Scene& s) { s.Put("match-me-level=7\nlevel=intermediate\nsound=off\n"); },
     kIntermediate, Rewritten("match-me-level=7\nlevel=intermediate\nsound=off\nflip-time=3\n")},
    {"DamagedFile", [](const Scene& s) { s.Put(std::string("\x7f" "ELF\x02\x01\0\0level\xff=\n\0\x01 =", 20)); },
     kBeginner, Rewritten("flip-time=3\n")},
    {"EmptyFile", [](const Scene& s) { s.Put(""); }, kBeginner, Rewritten("flip-time=3\n")},
    // The lines read are rewritten, the 100 MB after them kept as they stand (settings_tests looks at each byte).
    {"HundredMegabytesAreReadTo64KiBAndKeptWhole",
     [](const Scene& s) {
         s.Put("level=expert\nflip-time=2\n" + std::string(70 * 1024, '#') + "\nlevel=beginner\n");
         fs::resize_file(s.File(), 100u * 1024 * 1024);
     },
     {3, 16, 25, 8, 50, 6, 2.0f},
     [] {
         return Listing{{"home/.config/tessel/tessel.conf",
                         "file 0644 of " + std::to_string(100u * 1024 * 1024 + kHeader.size()) + " bytes"}};
     }},

    // What cannot be read, or must not be followed or written: the first-run values, and nothing written.
    {"UnreadableFile", [](const Scene& s) { s.Put("level=expert\n", 0200); }, kBeginner, Nothing},
    {"ReadOnlyFileIsReadButNotWritten", [](const Scene& s) { s.Put("level=expert\n", 0444); }, kExpert, Nothing},
    {"LinkIsNotFollowed",
     [](const Scene& s) {
         Scene::Put_At(s.Outside() / "settings", "level=expert\n");
         fs::create_directories(s.Folder());
         fs::create_symlink(s.Outside() / "settings", s.File());
     },
     kBeginner, Nothing},
    {"DanglingLinkMakesNothing",
     [](const Scene& s) {
         fs::create_directories(s.Folder());
         fs::create_symlink(s.Outside() / "not-there", s.File());
     },
     kBeginner, Nothing},
    {"FifoIsNeitherWaitedOnNorReplaced",
     [](const Scene& s) {
         fs::create_directories(s.Folder());
         ASSERT_EQ(::mkfifo(s.File().c_str(), 0644), 0);
     },
     kBeginner, Nothing},
    {"FolderInPlaceOfTheFile",
     [](const Scene& s) {
         fs::create_directories(s.File());
         Scene::Put_At(s.File() / "inside", "level=expert\n");
     },
     kBeginner, Nothing},
    {"UnwritableFolder",
     [](const Scene& s) {
         s.Put("level=expert\n");
         fs::permissions(s.Folder(), static_cast<fs::perms>(0555));
     },
     kExpert, Nothing},
    {"FileInPlaceOfTheFolder", [](const Scene& s) { Scene::Put_At(s.Folder(), "level=expert\n"); }, kBeginner, Nothing},
    {"NoHomeReadsAndWritesNothing", [](const Scene& s) { s.Put("level=expert\n"); }, kBeginner, Nothing, Env::NoHome},

    // Where the folder is.
    {"RelativeXdgConfigHomeIsIgnored", [](const Scene& s) { s.Put("level=expert\n"); }, kExpert,
     Rewritten("level=expert\nflip-time=3\n"), Env::RelativeXdg},
    {"AbsoluteXdgConfigHomeHoldsTheFolder",
     [](const Scene& s) {
         s.Put("level=intermediate\n");
         Scene::Put_At(s.root / "xdg/tessel/tessel.conf", "level=expert\n");
     },
     kExpert, [] { return Listing{{"xdg/tessel/tessel.conf", File(0644, kHeader + "level=expert\nflip-time=3\n")}}; },
     Env::AbsoluteXdg},
};

constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME"};

// A scratch folder and the environment of one case; everything is put back on every way out.
class SettingsScene : public ::testing::Test {
protected:
    SettingsScene() {
        oldUmask_ = ::umask(022);
        std::string pattern = (fs::temp_directory_path() / "tessel-start-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        scene_.root = pattern;
        fs::create_directories(scene_.Home());
        fs::create_directories(scene_.Outside());
        for (const char* name : kVariables) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
        }
        workingFolder_ = QDir::currentPath();
    }
    ~SettingsScene() override {
        ::alarm(0);
        for (const char* name : kVariables) {
            if (saved_.count(name)) {
                ::setenv(name, saved_[name].c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
        ::umask(oldUmask_);
        QDir::setCurrent(workingFolder_);
        std::error_code error;
        if (!relativeFolder_.empty()) fs::remove_all(relativeFolder_, error);
        for (auto it = fs::recursive_directory_iterator(scene_.root, error); it != fs::recursive_directory_iterator();
             it.increment(error)) {
            if (it->is_directory(error) && !it->is_symlink(error)) fs::permissions(it->path(), fs::perms::owner_all,
                                                                                    fs::perm_options::add, error);
        }
        fs::remove_all(scene_.root, error);
    }

    void Set_Environment(Env env) {
        ::setenv("HOME", scene_.Home().c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        switch (env) {
            case Env::Home: break;
            case Env::NoHome: ::unsetenv("HOME"); break;
            // Relative to the folder the program works in, where it exists and could be written.
            case Env::RelativeXdg:
                relativeFolder_ = fs::current_path() / "no-such-config";
                fs::create_directories(relativeFolder_ / "tessel");
                ::setenv("XDG_CONFIG_HOME", "no-such-config", 1);
                break;
            case Env::AbsoluteXdg: ::setenv("XDG_CONFIG_HOME", (scene_.root / "xdg").c_str(), 1); break;
        }
    }

    // Rule of the Custom dialogs: their first showing after a start offers the board the settings keep, as it
    // offers the last board chosen within a run; Cancel then keeps nothing, though the level is Custom at once.
    void Expect_Custom_Dialog_Offers(int equals, int couples) {
        const std::string kept = Describe(scene_.File());
        UserBeginsRandom random;
        Tessel window(&random);
        window.Set_Quitter([] { throw ProgramEnded{}; });
        window.Load();
        const int cells = window.State().CellCount;
        ModalSteps steps;
        steps.Then([&](QDialog& d) {
            auto& board = dynamic_cast<CustomBoardDialog&>(d);
            EXPECT_EQ(board.Number_Box(1).Text().trimmed().toInt(), equals);
            EXPECT_EQ(board.Number_Box(0).Text().trimmed().toInt(), couples);
            board.ButtonCancel().click();
        });
        window.Level_Item(kCustomLevel)->trigger();
        EXPECT_EQ(steps.showings, 1);
        EXPECT_EQ(window.State().Level, 4) << "Custom is Level 4 at once";
        EXPECT_EQ(window.State().CellCount, cells) << "the game on the table goes on";
        EXPECT_EQ(Describe(scene_.File()), kept) << "a cancelled Custom choice keeps nothing";
    }

    Scene scene_;
    fs::path relativeFolder_;  // what a relative XDG_CONFIG_HOME would name

private:
    mode_t oldUmask_ = 0;
    QString workingFolder_;
    std::map<std::string, std::string> saved_;
};

class RememberedSettings : public SettingsScene, public ::testing::WithParamInterface<StartCase> {};

// Rule: the window starts at the level, board, think depth and flip time the configuration folder keeps, each bad
// part at its first-run value; nothing in the way hangs the start, is followed out of the folder or is written over,
// and a later choice writes only the file of the folder, and only its own line.
TEST_P(RememberedSettings, StartsAsKeptAndWritesOnlyItsOwnFile) {
    const StartCase& c = GetParam();
    c.plant(scene_);
    if (HasFatalFailure()) return;
    Set_Environment(c.env);
    const bool rootConfigExisted = fs::exists("/.config/tessel");
    const Listing before = Snapshot(scene_.root);
    ::alarm(60);  // a hang ends the test program

    UserBeginsRandom random;
    Tessel window(&random);
    window.Set_Quitter([] { throw ProgramEnded{}; });
    window.Load();

    const GameState& g = window.State();
    const Shown& want = c.shown;
    EXPECT_EQ(g.Level, want.level);
    EXPECT_EQ(g.Rows, want.rows);
    EXPECT_EQ(g.Cols, want.cols);
    EXPECT_EQ(g.Equals, want.equals);
    EXPECT_EQ(g.Couples, want.couples);
    EXPECT_EQ(g.RecallSize, want.depth * want.equals) << "think depth " << want.depth;
    EXPECT_EQ(g.CellCount, want.rows * want.cols) << "the board dealt";
    EXPECT_EQ(window.centralWidget()->size(), Field_Layout(want.rows, want.cols).client) << "the board shown";
    for (const float seconds : kFlipTimes) {
        EXPECT_EQ(window.Time_Item(seconds)->isChecked(), seconds == want.flipTime) << "flip time " << seconds << " s";
    }

    window.Time_Item(3.0f)->trigger();
    EXPECT_FLOAT_EQ(g.FlipTime, 3.0f);

    Listing expected = before;
    for (const auto& [path, what] : c.changes()) {
        if (what == "missing") {
            expected.erase(path);
        } else {
            expected[path] = what;
        }
    }
    const Listing after = Snapshot(scene_.root);
    for (const auto& [path, what] : expected) {
        const auto found = after.find(path);
        EXPECT_EQ(found == after.end() ? "missing" : found->second, what) << path;
    }
    for (const auto& [path, what] : after) EXPECT_TRUE(expected.count(path)) << path << " appeared: " << what;
    EXPECT_EQ(fs::exists("/.config/tessel"), rootConfigExisted) << "written at the top of the file system";
    if (c.env == Env::RelativeXdg) {
        EXPECT_TRUE(fs::is_empty(relativeFolder_ / "tessel")) << "written under the relative XDG_CONFIG_HOME";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RememberedSettings, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rule: a kept Custom board is what the board dialog offers first.
TEST_F(SettingsScene, CustomDialogOffersTheKeptBoard) {
    scene_.Put(kCustom);
    Set_Environment(Env::Home);
    Expect_Custom_Dialog_Offers(5, 20);
}

// Rule: without a kept Custom board the board dialog offers its creation values, 2 and 32.
TEST_F(SettingsScene, CustomDialogOffersTwoAndThirtyTwoWithoutAKeptBoard) {
    scene_.Put("level=expert\n");
    Set_Environment(Env::Home);
    Expect_Custom_Dialog_Offers(2, 32);
}

}  // namespace
