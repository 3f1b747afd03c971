// tessel.dat when saving fails on a real disk: a folder closed to writing, a file system that is full.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/GameState.h"
#include "core/Levels.h"
#include "records/BestWinsBook.h"
#include "records/BestWinsDiskFile.h"
#include "records/BestWinsFile.h"
#include "records/BestWinsRules.h"
#include "records/BestWinsTable.h"
#include "testkit/FakeSurface.h"
#include "testkit/BestWinsFakes.h"

namespace {

namespace fs = std::filesystem;

std::string Error_Text(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string File_Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a new file with one byte in it can be made in the folder; leaves nothing behind.
bool Folder_Takes_A_File(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
    ::close(fd);
    ::unlink(probe.c_str());
    return written;
}

// Mounts made after this live in the test program's own mount namespace, private to it, so no
// mount shows outside it and every one is gone when the program ends, however it ends.
std::string Enter_Own_Mount_Namespace() {
    if (::unshare(CLONE_NEWNS) != 0) return Error_Text("no mount namespace of its own (unshare)");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return Error_Text("no private mounts (mount --make-rprivate /)");
    }
    return {};
}

// Root writes into any folder through CAP_DAC_OVERRIDE; without it in its effective set, root
// meets folder permissions like any user. The capability stays permitted and can come back.
bool Set_Dac_Override(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bit = 1u << CAP_DAC_OVERRIDE;
    data[0].effective = on ? (data[0].effective | bit) : (data[0].effective & ~bit);
    return ::syscall(SYS_capset, &header, data) == 0;
}

enum class Failure { ReadOnlyFolder, FullDisk };

const char* Name_Of(Failure f) { return f == Failure::FullDisk ? "FullDisk" : "ReadOnlyFolder"; }
void PrintTo(Failure f, std::ostream* os) { *os << Name_Of(f); }

// A scratch folder for tessel.dat and the means to make saving into it fail. Whatever was done
// to the folder is undone on every way out of a test, a failed assertion or a skip included.
class BestWinsSaveFailure : public ::testing::TestWithParam<Failure> {
protected:
    BestWinsSaveFailure() {
        std::string pattern = (fs::temp_directory_path() / "tessel-savefail-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        scratch_ = pattern;
        folder_ = scratch_ / "folder";
        fs::create_directory(folder_);
    }
    ~BestWinsSaveFailure() override {
        Lift();
        if (mounted_ && ::umount2(folder_.c_str(), 0) != 0) ::umount2(folder_.c_str(), MNT_DETACH);
        std::error_code error;
        fs::remove_all(scratch_, error);
    }

    fs::path File() const { return folder_ / "tessel.dat"; }

    // Before the old file is written: a full disk needs a file system small enough to fill.
    // Gives why this machine cannot, or nothing.
    std::string Prepare() {
        if (GetParam() != Failure::FullDisk) return {};
        const std::string cannot = "a full disk needs a small tmpfs, and mounting one needs root (CAP_SYS_ADMIN): ";
        if (const std::string why = Enter_Own_Mount_Namespace(); !why.empty()) return cannot + why;
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
            return cannot + Error_Text("mount -t tmpfs");
        }
        mounted_ = true;
        return {};
    }

    // After the old file is written: no save can succeed from now on. Gives why this machine
    // cannot do that, or nothing; how it was done goes to the test's output.
    std::string Block() {
        std::string why = GetParam() == Failure::FullDisk ? Fill_Disk() : Close_Folder();
        if (why.empty() && Folder_Takes_A_File(folder_)) why = "the folder still takes new files";
        return why;
    }

    // Undoes Block, so that saving works again; the tmpfs of a full disk stays until the end.
    void Lift() {
        if (filler_) {
            ::unlink((folder_ / "filler").c_str());
            filler_ = false;
        }
        if (readOnlyMount_) {
            ::umount2(folder_.c_str(), 0);
            readOnlyMount_ = false;
            mounted_ = false;
        }
        if (dacLowered_) {
            Set_Dac_Override(true);
            dacLowered_ = false;
        }
        if (chmodded_) {
            ::chmod(folder_.c_str(), 0755);
            chmodded_ = false;
        }
    }

private:
    // Write permission taken away; where that does not stop this process (root), a read-only
    // mount of the folder, else the permission check that root skips put back in force.
    std::string Close_Folder() {
        if (::chmod(folder_.c_str(), 0555) != 0) return Error_Text("chmod");
        chmodded_ = true;
        if (!Folder_Takes_A_File(folder_)) return Report("the folder's write permission taken away");
        const std::string noMount = Mount_Read_Only();
        if (noMount.empty()) return Report("the folder mounted read-only");
        if (Set_Dac_Override(false)) {
            dacLowered_ = true;
            if (!Folder_Takes_A_File(folder_)) {
                return Report("the folder's write permission taken away, with root's CAP_DAC_OVERRIDE dropped");
            }
        }
        return "cannot close a folder to this process: " + noMount + "; nor by dropping CAP_DAC_OVERRIDE";
    }

    // The folder mounted on itself read-only; gives why not. A mount left half done goes in Lift.
    std::string Mount_Read_Only() {
        if (const std::string why = Enter_Own_Mount_Namespace(); !why.empty()) return why;
        if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return Error_Text("no bind mount");
        }
        mounted_ = readOnlyMount_ = true;
        if (::mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return Error_Text("no read-only remount");
        }
        if (Folder_Takes_A_File(folder_)) return "a read-only mount still takes new files";
        return {};
    }

    // Fills the small file system to its last block.
    std::string Fill_Disk() {
        const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return Error_Text("no filler file");
        filler_ = true;
        const std::string block(4096, 'f');
        int error = 0;
        for (int blocks = 0; blocks < 1024 && error == 0; ++blocks) {  // far more than 64 KiB
            if (::write(fd, block.data(), block.size()) < 0) error = errno;
        }
        ::close(fd);
        if (error != ENOSPC) return "the small file system did not fill up";
        return Report("a 64 KiB tmpfs filled up");
    }

    static std::string Report(const std::string& how) {
        std::printf("saving blocked by %s\n", how.c_str());
        return {};
    }

    fs::path scratch_;
    fs::path folder_;
    bool mounted_ = false;        // something is mounted on folder_
    bool readOnlyMount_ = false;  // ...and it is the read-only bind mount
    bool chmodded_ = false;
    bool dacLowered_ = false;
    bool filler_ = false;
};

void Expect_Table(const BestWinsTable& table, const std::array<std::string, 3>& names,
                  const std::array<int, 3>& scores) {
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(table.BestName[i], names[i - 1]) << "name of level " << i;
        EXPECT_EQ(table.BestScore[i], scores[i - 1]) << "score of level " << i;
    }
}

// Rule: a save that fails leaves the old tessel.dat whole and readable and no temporary file; the
// table in memory stays as the game made it, and the next save that can write writes it.
TEST_P(BestWinsSaveFailure, OldFileStaysAndTheTableLivesOnInMemory) {
    if (const std::string why = Prepare(); !why.empty()) GTEST_SKIP() << why;
    GameState g;
    Set_Start_Values(g);
    BestWinsBook book;
    BestWinsTable& table = book.table;
    const std::array<std::string, 3> names{"Ann", "Bob", "Cy"};
    for (int i = 1; i <= 3; ++i) {
        table.BestName[i] = names[i - 1];
        table.BestScore[i] = static_cast<std::uint8_t>(10 * i);
    }
    BestWinsDiskFile file(File());
    ASSERT_TRUE(Save_Best_Wins(table, file));
    const std::string old = File_Bytes(File());
    ASSERT_EQ(old, Format_Best_Wins(table));
    if (const std::string why = Block(); !why.empty()) GTEST_SKIP() << why;

    const auto expect_old_file_intact = [&] {
        EXPECT_EQ(File_Bytes(File()), old);
        for (const auto& entry : fs::directory_iterator(File().parent_path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "tessel.dat" || name == "filler") << name << " was left behind";
        }
        BestWinsTable reread;
        Load_Best_Wins(reread, file);
        Expect_Table(reread, names, {10, 20, 30});
    };

    EXPECT_FALSE(Save_Best_Wins(table, file)) << "the failure is reported to the caller";
    expect_old_file_intact();

    // The end of an Intermediate game with a record, entered as "Dora".
    FakeBestWinsDialogHolder dialog;
    dialog.Script({BestWinsEnding{false, "Dora", BestWinsEnding::Exit::OKBut}});
    g.Level = 2;
    Update_Best_Wins(book, g, dialog, file, 75);
    Expect_Table(table, {"Ann", "Dora", "Cy"}, {10, 75, 30});
    expect_old_file_intact();

    // Clear Scores, then OK, from the menu.
    FakeSurface surface;
    dialog.Script({BestWinsEnding{true, std::nullopt, BestWinsEnding::Exit::OKBut}});
    mnuBest_Click(book, g, surface, dialog, file);
    Expect_Table(table, {"NOBODY", "NOBODY", "NOBODY"}, {0, 0, 0});
    expect_old_file_intact();

    // The next game's end, without a record, writes what the failed saves could not.
    Lift();
    g.Level = 1;
    Update_Best_Wins(book, g, dialog, file, 0);
    Expect_Table(table, {"NOBODY", "NOBODY", "NOBODY"}, {0, 0, 0});
    EXPECT_EQ(File_Bytes(File()), Format_Best_Wins(table));
}

INSTANTIATE_TEST_SUITE_P(Failures, BestWinsSaveFailure, ::testing::Values(Failure::ReadOnlyFolder, Failure::FullDisk),
                         [](const auto& info) { return std::string(Name_Of(info.param)); });

}  // namespace
