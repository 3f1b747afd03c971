// tessel.dat on a real disk someone has tampered with: planted temp names, odd kinds of file, closed folders, no home,
// XDG variables the XDG rules ignore.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disk/TempFiles.h"
#include "disk/UserFolders.h"
#include "records/BestWinsDiskFile.h"
#include "records/BestWinsFile.h"
#include "records/BestWinsRules.h"
#include "records/BestWinsTable.h"

namespace {

namespace fs = std::filesystem;

using Names = std::array<std::string, 3>;
using Scores = std::array<int, 3>;

BestWinsTable Table(const Names& names, const Scores& scores) {
    BestWinsTable table;
    for (int i = 1; i <= 3; ++i) {
        table.BestName[i] = names[i - 1];
        table.BestScore[i] = static_cast<std::uint8_t>(scores[i - 1]);
    }
    return table;
}

const std::string kOld = Format_Best_Wins(Table({"Ann", "Bob", "Cy"}, {10, 20, 30}));
const std::string kData = Format_Best_Wins(Table({"Dee", "Ed", "Flo"}, {40, 50, 60}));
// What the game saves: first a cleared table, then a record, so a stale thing must survive more than one save.
const BestWinsTable kCleared = Table({"NOBODY", "NOBODY", "NOBODY"}, {0, 0, 0});
const BestWinsTable kNew = Table({"Eve", "Fay", "Gus"}, {1, 2, 3});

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

// The system's pid_max: process ids stay below it, so no process ever has this one.
pid_t Never_A_Process() {
    long max = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> max;
    return static_cast<pid_t>(max > 1 ? max : 4194304);
}

using Listing = std::map<std::string, std::string>;

// Every path under root, links not followed, by its path relative to root.
Listing Snapshot(const fs::path& root) {
    Listing out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        out[it->path().lexically_relative(root).string()] = Describe(it->path());
    }
    return out;
}

enum class Home { Usable, Unset, Empty, Root };
// XDG_DATA_HOME: unset, a relative path (which the XDG rules say to ignore), or a folder of its own in the scene.
enum class XdgData { Unset, Relative, Absolute };

// The program's folder, a home with its data folder, and a folder outside both, in one scratch folder.
struct Scene {
    fs::path root;
    fs::path Program() const { return root / "program"; }
    fs::path Outside() const { return root / "outside"; }
    fs::path HomeFolder() const { return root / "home"; }
    fs::path DataFolder() const { return HomeFolder() / ".local/share/tessel"; }
    fs::path XdgDataFolder() const { return root / "xdg-data"; }

    static void Put(const fs::path& p, const std::string& bytes, mode_t mode) {
        std::ofstream(p, std::ios::binary) << bytes;
        fs::permissions(p, static_cast<fs::perms>(mode));
    }
    static void Fifo(const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << p; }
    static void Link(const fs::path& p, const fs::path& target) { fs::create_symlink(target, p); }
    // A temporary file of tessel.dat's as the game of that process id would have left it, last written minutes ago.
    void Left_Temp(pid_t pid) const {
        const fs::path p = Program() / Temp_Name("tessel.dat", pid, 0x5eed1e55);
        Put(p, "\"half a tab", 0644);
        const std::time_t then = std::time(nullptr) - 300;
        const timespec times[2] = {{then, 0}, {then, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), times, 0);
    }
    // The user's write permission on the program's folder taken away, as for an installed game.
    void Close_Program_Folder() const { fs::permissions(Program(), static_cast<fs::perms>(0555)); }

    // tessel.dat beside the program, 100 MB with nearly all of it a hole. Its third name runs past
    // the first 64 KiB, so it reads as a cut name (cleared) and the scores after it as missing.
    void Huge_File() const {
        const fs::path p = Program() / "tessel.dat";
        const std::string head = "\"Ann\"\r\n\"Bob\"\r\n\"" + std::string(70 * 1024, 'c') + "\"\r\n10\r\n20\r\n30\r\n";
        Put(p, head, 0644);
        fs::resize_file(p, 100u * 1024 * 1024);
    }
};

struct DiskCase {
    const char* name;
    std::function<void(const Scene&)> plant;
    Home home;
    Names namesRead;
    Scores scoresRead;
    bool saves;  // every save lands; otherwise every save fails
    // What must differ afterwards, by path relative to the scratch folder ("missing": gone); the
    // rest must be as it was. Given the bytes the last save wrote.
    std::function<Listing(const std::string& saved)> changes;
    XdgData xdgData = XdgData::Unset;
};

void PrintTo(const DiskCase& c, std::ostream* os) { *os << c.name; }

const Names kOldNames{"Ann", "Bob", "Cy"};
const Scores kOldScores{10, 20, 30};
const Names kNobody{"NOBODY", "NOBODY", "NOBODY"};
const Scores kZeros{0, 0, 0};

Listing Nothing(const std::string&) { return {}; }
Listing Beside_Program(const std::string& saved) { return {{"program/tessel.dat", File(0644, saved)}}; }
// The data folder made, readable by the user alone as the XDG rules ask, and the file written in it.
Listing In_New_Data_Folder(const std::string& saved) {
    return {{"home/.local", "folder 0700"},
            {"home/.local/share", "folder 0700"},
            {"home/.local/share/tessel", "folder 0700"},
            {"home/.local/share/tessel/tessel.dat", File(0644, saved)}};
}

void Old_File(const Scene& s) { Scene::Put(s.Program() / "tessel.dat", kOld, 0644); }
void Old_File_In_Closed_Folder(const Scene& s) {
    Old_File(s);
    s.Close_Program_Folder();
}

const DiskCase kCases[] = {
    {"PlainFileKeepsItsPermissions", [](const Scene& s) { Scene::Put(s.Program() / "tessel.dat", kOld, 0640); },
     Home::Usable, kOldNames, kOldScores, true,
     [](const std::string& saved) { return Listing{{"program/tessel.dat", File(0640, saved)}}; }},
    {"NoFileYet", [](const Scene&) {}, Home::Usable, kNobody, kZeros, true, Beside_Program},

    // Stale or planted things under the old fixed temp name: never opened, followed, removed or in the way.
    {"StaleTempFifo",
     [](const Scene& s) {
         Old_File(s);
         Scene::Fifo(s.Program() / "tessel.dat.tmp");
     },
     Home::Usable, kOldNames, kOldScores, true, Beside_Program},
    {"StaleTempLinkToAFileOutside",
     [](const Scene& s) {
         Old_File(s);
         Scene::Put(s.Outside() / "victim", "precious", 0644);
         Scene::Link(s.Program() / "tessel.dat.tmp", s.Outside() / "victim");
     },
     Home::Usable, kOldNames, kOldScores, true, Beside_Program},
    {"StaleTempLinkDangling",
     [](const Scene& s) {
         Old_File(s);
         Scene::Link(s.Program() / "tessel.dat.tmp", s.Outside() / "not-there");
     },
     Home::Usable, kOldNames, kOldScores, true, Beside_Program},
    {"StaleTempFolder",
     [](const Scene& s) {
         Old_File(s);
         fs::create_directory(s.Program() / "tessel.dat.tmp");
         Scene::Put(s.Program() / "tessel.dat.tmp" / "inside", "x", 0644);
     },
     Home::Usable, kOldNames, kOldScores, true, Beside_Program},
    {"StaleTempJunk",
     [](const Scene& s) {
         Old_File(s);
         Scene::Put(s.Program() / "tessel.dat.tmp", "\"half a tab", 0644);
     },
     Home::Usable, kOldNames, kOldScores, true, Beside_Program},
    // A game killed between making its temporary file and the rename: the next save removes the file when that
    // game's process is gone, and leaves it while a process of that id runs.
    {"TempOfADeadGameIsRemoved",
     [](const Scene& s) {
         Old_File(s);
         s.Left_Temp(Never_A_Process());
     },
     Home::Usable, kOldNames, kOldScores, true,
     [](const std::string& saved) {
         Listing changes = Beside_Program(saved);
         changes["program/" + Temp_Name("tessel.dat", Never_A_Process(), 0x5eed1e55)] = "missing";
         return changes;
     }},
    {"TempOfARunningProcessStays",
     [](const Scene& s) {
         Old_File(s);
         s.Left_Temp(::getppid());
     },
     Home::Usable, kOldNames, kOldScores, true, Beside_Program},

    // tessel.dat itself.
    {"UnreadableFileIsNeverWrittenOver", [](const Scene& s) { Scene::Put(s.Program() / "tessel.dat", kOld, 0200); },
     Home::Usable, kNobody, kZeros, false, Nothing},
    {"ReadOnlyFileIsNotReplaced", [](const Scene& s) { Scene::Put(s.Program() / "tessel.dat", kOld, 0444); },
     Home::Usable, kOldNames, kOldScores, false, Nothing},
    {"LinkIsReplacedAtItsTarget",
     [](const Scene& s) {
         Scene::Put(s.Outside() / "scores", kOld, 0600);
         Scene::Link(s.Program() / "tessel.dat", "../outside/scores");
     },
     Home::Usable, kOldNames, kOldScores, true,
     [](const std::string& saved) { return Listing{{"outside/scores", File(0600, saved)}}; }},
    {"DanglingLinkMakesItsTarget",
     [](const Scene& s) { Scene::Link(s.Program() / "tessel.dat", s.Outside() / "new-scores"); }, Home::Usable,
     kNobody, kZeros, true,
     [](const std::string& saved) { return Listing{{"outside/new-scores", File(0644, saved)}}; }},
    {"LinkSomeoneElsePlantedIsNotFollowed",
     [](const Scene& s) {
         Scene::Put(s.Outside() / "scores", kOld, 0644);
         Scene::Link(s.Program() / "tessel.dat", s.Outside() / "scores");
         // Neither ours nor the owner's of the folder it lies in.
         if (::lchown((s.Program() / "tessel.dat").c_str(), 4242, 4242) != 0) {
             GTEST_SKIP() << "only root can make a link that belongs to someone else";
         }
     },
     Home::Usable, kNobody, kZeros, false, Nothing},
    {"FifoIsNeitherWaitedOnNorReplaced", [](const Scene& s) { Scene::Fifo(s.Program() / "tessel.dat"); },
     Home::Usable, kNobody, kZeros, false, Nothing},
    {"FolderIsNeitherReadNorReplaced",
     [](const Scene& s) {
         fs::create_directory(s.Program() / "tessel.dat");
         Scene::Put(s.Program() / "tessel.dat" / "inside", kOld, 0644);
     },
     Home::Usable, kNobody, kZeros, false, Nothing},
    {"HundredMegabytesAreReadOnlyTo64KiB", [](const Scene& s) { s.Huge_File(); }, Home::Usable,
     {"Ann", "Bob", "NOBODY"}, kZeros, true, Beside_Program},

    // Where the file lives.
    {"ClosedProgramFolderStartsTheDataFolderFromItsFile", Old_File_In_Closed_Folder, Home::Usable, kOldNames,
     kOldScores, true, In_New_Data_Folder},
    {"ClosedProgramFolderUsesTheDataFoldersOwnFile",
     [](const Scene& s) {
         Old_File(s);
         fs::create_directories(s.DataFolder());
         Scene::Put(s.DataFolder() / "tessel.dat", kData, 0644);
         s.Close_Program_Folder();
     },
     Home::Usable, {"Dee", "Ed", "Flo"}, {40, 50, 60}, true,
     [](const std::string& saved) { return Listing{{"home/.local/share/tessel/tessel.dat", File(0644, saved)}}; }},
    {"NoHomeWritesNothing", Old_File_In_Closed_Folder, Home::Unset, kOldNames, kOldScores, false, Nothing},
    {"EmptyHomeWritesNothing", Old_File_In_Closed_Folder, Home::Empty, kOldNames, kOldScores, false, Nothing},
    {"RootFolderAsHomeWritesNothing", Old_File_In_Closed_Folder, Home::Root, kOldNames, kOldScores, false, Nothing},
    // A relative XDG_DATA_HOME is ignored: the data folder is the one in the home, wherever the program runs.
    {"RelativeXdgDataHomeIsIgnored", Old_File_In_Closed_Folder, Home::Usable, kOldNames, kOldScores, true,
     In_New_Data_Folder, XdgData::Relative},
    {"AbsoluteXdgDataHomeHoldsTheDataFolder", Old_File_In_Closed_Folder, Home::Usable, kOldNames, kOldScores, true,
     [](const std::string& saved) {
         return Listing{{"xdg-data", "folder 0700"},
                        {"xdg-data/tessel", "folder 0700"},
                        {"xdg-data/tessel/tessel.dat", File(0644, saved)}};
     },
     XdgData::Absolute},
};

// One scratch folder per case, with HOME and XDG_DATA_HOME as the case wants them; everything
// (environment, umask, permissions, working folder, scratch folder) is put back on every way out.
class BestWinsHostileDisk : public ::testing::TestWithParam<DiskCase> {
protected:
    BestWinsHostileDisk() {
        oldUmask_ = ::umask(022);
        std::string pattern = (fs::temp_directory_path() / "tessel-hostile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        scene_.root = pattern;
        fs::create_directory(scene_.Program());
        fs::create_directory(scene_.Outside());
        fs::create_directory(scene_.HomeFolder());
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
        }
        ::unsetenv("XDG_DATA_HOME");
        oldWorkingFolder_ = fs::current_path();
    }
    ~BestWinsHostileDisk() override {
        ::alarm(0);
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            if (saved_.count(name)) {
                ::setenv(name, saved_[name].c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
        ::umask(oldUmask_);
        std::error_code error;
        fs::current_path(oldWorkingFolder_, error);
        fs::permissions(scene_.Program(), fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(scene_.root, error);
    }

    void Set_Home(Home home) const {
        switch (home) {
            case Home::Usable: ::setenv("HOME", scene_.HomeFolder().c_str(), 1); break;
            case Home::Unset: ::unsetenv("HOME"); break;
            case Home::Empty: ::setenv("HOME", "", 1); break;
            case Home::Root: ::setenv("HOME", "/", 1); break;
        }
    }

    // A relative XDG_DATA_HOME names a folder that exists here, in the working folder, and may be written.
    void Set_Xdg_Data(XdgData xdg) const {
        switch (xdg) {
            case XdgData::Unset: break;
            case XdgData::Relative:
                fs::create_directory(scene_.Outside() / "relative");
                fs::current_path(scene_.Outside());
                ::setenv("XDG_DATA_HOME", "relative", 1);
                break;
            case XdgData::Absolute: ::setenv("XDG_DATA_HOME", scene_.XdgDataFolder().c_str(), 1); break;
        }
    }

    Scene scene_;

private:
    mode_t oldUmask_ = 0;
    fs::path oldWorkingFolder_;
    std::map<std::string, std::string> saved_;
};

// Rule: whatever lies in the way, starting and saving never hang, never write through a link that is
// not tessel.dat's own, never leave a temp file, never write over a file that could not be read or was
// made read-only, and never write outside the program's folder without a home; each case leaves exactly
// the listed changes. A hang is cut short by the alarm, which ends the test program.
TEST_P(BestWinsHostileDisk, LeavesOnlyWhatTheCaseAllows) {
    const DiskCase& c = GetParam();
    c.plant(scene_);
    if (HasFatalFailure() || IsSkipped()) return;
    Set_Home(c.home);
    Set_Xdg_Data(c.xdgData);
    const bool rootDataExisted = fs::exists("/.local/share/tessel");
    const Listing before = Snapshot(scene_.root);
    ::alarm(30);

    BestWinsDiskFile file(Best_Wins_Place(scene_.Program(), User_Data_Folder()));
    BestWinsTable table = Table({"left", "over", "here"}, {201, 202, 203});
    Load_Best_Wins(table, file);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(table.BestName[i], c.namesRead[i - 1]) << "name " << i << " as read";
        EXPECT_EQ(table.BestScore[i], c.scoresRead[i - 1]) << "score " << i << " as read";
    }
    EXPECT_EQ(Save_Best_Wins(kCleared, file), c.saves) << "first save";
    EXPECT_EQ(Save_Best_Wins(kNew, file), c.saves) << "second save";

    Listing expected = before;
    for (const auto& [path, what] : c.changes(Format_Best_Wins(kNew))) {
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
    for (const auto& [path, what] : after) {
        EXPECT_TRUE(expected.count(path)) << path << " appeared: " << what;
    }
    EXPECT_EQ(fs::exists("/.local/share/tessel"), rootDataExisted) << "written at the top of the file system";
}

INSTANTIATE_TEST_SUITE_P(Cases, BestWinsHostileDisk, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
