// The temporary files of our files: their names, and which ones a save removes as left by a dead game.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disk/TempFiles.h"
#include "tests/disk/DiskScratch.h"

namespace {

namespace fs = std::filesystem;

// Rule: only the names Temp_Name writes are temporary names of the file, and they tell the process id.
TEST(TempNames, OnlyTheNamesWeWriteAreOurs) {
    EXPECT_EQ(Temp_Name("tessel.dat", 4242, 0x00c0ffee), "tessel.dat.4242.00c0ffee.tmp");
    EXPECT_EQ(Temp_Owner(Temp_Name("tessel.dat", 4242, 0xdeadbeef), "tessel.dat"), 4242);
    EXPECT_EQ(Temp_Owner("tessel.conf.77.0123abcd.tmp", "tessel.conf"), 77);
    const char* others[] = {
        "tessel.dat", "tessel.dat.tmp", "tessel.dat.4242.tmp", "tessel.dat.4242.0123abc.tmp",
        "tessel.dat.4242.0123abcde.tmp", "tessel.dat.4242.0123ABCD.tmp", "tessel.dat.4242.0123abcd.tmp~",
        "tessel.dat.4242.0123abcd", "tessel.dat.04242.0123abcd.tmp", "tessel.dat.-4242.0123abcd.tmp",
        "tessel.dat.+4242.0123abcd.tmp", "tessel.dat.1.0123abcd.tmp", "tessel.dat.0.0123abcd.tmp",
        "tessel.dat.42x.0123abcd.tmp", "tessel.dat..0123abcd.tmp", "tessel.dat.99999999999999999999.0123abcd.tmp",
        "tessel.conf.4242.0123abcd.tmp", "xtessel.dat.4242.0123abcd.tmp", "tessel.datx.4242.0123abcd.tmp",
    };
    for (const char* other : others) {
        EXPECT_EQ(Temp_Owner(other, "tessel.dat"), std::nullopt) << other;
    }
}

// Rule: a save removes a temporary file of ours only when its process is gone and it has lain unwritten for a
// minute, and only a regular file of this user with no other name; everything else in the folder stays.
TEST(StaleTemps, OnlyTheDeadGamesOwnFilesGo) {
    DiskScratch scratch;
    const fs::path& d = scratch.folder;
    const pid_t dead = Dead_Pid();
    const auto name = [](pid_t pid, unsigned n) { return Temp_Name("tessel.dat", pid, n); };
    const auto age = [](const fs::path& p, std::time_t seconds) {
        const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW);
    };
    struct Planted {
        std::string what;
        std::string entry;
        bool removed;
    };
    std::vector<Planted> planted;
    const auto plant_file = [&](const std::string& what, const std::string& entry, std::time_t ageSeconds,
                                bool removed) {
        DiskScratch::Put(d / entry, "half a table");
        age(d / entry, ageSeconds);
        planted.push_back({what, entry, removed});
    };
    plant_file("a dead game's file, two minutes old", name(dead, 1), 120, true);
    plant_file("a dead game's file written just now", name(dead, 2), 5, false);
    plant_file("a running game's file (this one's)", name(::getpid(), 3), 120, false);
    plant_file("a running process's id (init)", name(1, 4), 120, false);  // Temp_Owner refuses 1 outright
    plant_file("a running process's id (the parent)", name(::getppid(), 5), 120, false);
    plant_file("another file's temporary name", Temp_Name("tessel.conf", dead, 6), 120, false);
    plant_file("the old fixed temporary name", "tessel.dat.tmp", 120, false);
    plant_file("the file itself", "tessel.dat", 120, false);

    ASSERT_EQ(::mkfifo((d / name(dead, 7)).c_str(), 0644), 0);
    age(d / name(dead, 7), 120);
    planted.push_back({"a FIFO under a dead game's name", name(dead, 7), false});
    fs::create_symlink(d / "tessel.dat", d / name(dead, 8));
    age(d / name(dead, 8), 120);
    planted.push_back({"a link under a dead game's name", name(dead, 8), false});
    fs::create_directory(d / name(dead, 9));
    age(d / name(dead, 9), 120);
    planted.push_back({"a folder under a dead game's name", name(dead, 9), false});
    DiskScratch::Put(d / "elsewhere", "precious");
    fs::create_hard_link(d / "elsewhere", d / name(dead, 10));
    age(d / name(dead, 10), 120);
    planted.push_back({"a second name of another file", name(dead, 10), false});
    if (::geteuid() == 0) {
        plant_file("someone else's file", name(dead, 11), 120, false);
        ASSERT_EQ(::lchown((d / name(dead, 11)).c_str(), 4242, 4242), 0);
    }

    EXPECT_EQ(Remove_Stale_Temps(d, "tessel.dat"), 1);
    for (const Planted& p : planted) {
        const bool gone = fs::symlink_status(d / p.entry).type() == fs::file_type::not_found;
        EXPECT_EQ(gone, p.removed) << p.what;
    }
    EXPECT_EQ(DiskScratch::Bytes(d / "elsewhere"), "precious");
}

}  // namespace
