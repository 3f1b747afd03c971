// A small file of ours on a real disk: read and updated as the link rules say, one game at a time, never hanging.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "disk/FolderLock.h"
#include "disk/SmallFile.h"
#include "tests/disk/DiskScratch.h"

namespace {

namespace fs = std::filesystem;
using Found = FileHead::Found;
using Outcome = SmallFile::Outcome;

std::string Found_Word(Found f) {
    switch (f) {
        case Found::None: return "none";
        case Found::Unreadable: return "unreadable";
        case Found::Bytes: return "bytes";
    }
    return "?";
}

struct UpdateCase {
    const char* what;
    LinkRule links;
    std::function<void(const fs::path& folder)> plant;  // puts something at folder/file
    Found found;                                         // what a read sees
    Outcome outcome;                                     // of an update that writes "new"
    const char* names;                                   // in the folder afterwards
    const char* fileBytes;                               // what reading folder/file gives then ("-": not a file)
};

// Rule: an update reads what stands at the path and replaces it, a link only when the rule follows it; what cannot
// be read is never written over, and a link under the Refuse rule leads nowhere: neither it nor its target changes.
TEST(SmallFileUpdate, FollowsTheLinkRuleAndNeverWritesOverTheUnread) {
    const UpdateCase cases[] = {
        {"no file", LinkRule::Refuse, [](const fs::path&) {}, Found::None, Outcome::Written, "file", "new"},
        {"a file", LinkRule::Refuse, [](const fs::path& d) { DiskScratch::Put(d / "file", "old"); }, Found::Bytes,
         Outcome::Written, "file", "new"},
        {"a file closed to reading", LinkRule::Refuse,
         [](const fs::path& d) { DiskScratch::Put(d / "file", "old", 0200); }, Found::Unreadable, Outcome::Failed,
         "file", "-"},
        {"a read-only file", LinkRule::Refuse, [](const fs::path& d) { DiskScratch::Put(d / "file", "old", 0444); },
         Found::Bytes, Outcome::Failed, "file", "old"},
        {"a FIFO", LinkRule::Refuse, [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "file").c_str(), 0644), 0); },
         Found::Unreadable, Outcome::Failed, "file", "-"},
        {"a folder", LinkRule::Refuse, [](const fs::path& d) { fs::create_directory(d / "file"); }, Found::Unreadable,
         Outcome::Failed, "file", "-"},
        {"a link refused", LinkRule::Refuse,
         [](const fs::path& d) {
             DiskScratch::Put(d / "target", "old");
             fs::create_symlink("target", d / "file");
         },
         Found::Unreadable, Outcome::Failed, "file target", "old"},
        {"a dangling link refused", LinkRule::Refuse,
         [](const fs::path& d) { fs::create_symlink("target", d / "file"); }, Found::Unreadable, Outcome::Failed,
         "file", "-"},
        {"a link of ours followed", LinkRule::FollowTrusted,
         [](const fs::path& d) {
             DiskScratch::Put(d / "target", "old");
             fs::create_symlink("target", d / "file");
         },
         Found::Bytes, Outcome::Written, "file target", "new"},
    };
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.what);
        DiskScratch scratch;
        c.plant(scratch.folder);
        const SmallFile file(scratch.folder / "file", c.links);
        EXPECT_EQ(Found_Word(file.Read().found), Found_Word(c.found));
        int changes = 0;
        const Outcome outcome = file.Update([&](const FileHead& now) -> std::optional<std::string> {
            ++changes;
            EXPECT_NE(now.found, Found::Unreadable);
            return "new";
        });
        EXPECT_EQ(static_cast<int>(outcome), static_cast<int>(c.outcome));
        EXPECT_EQ(changes, c.found == Found::Unreadable ? 0 : 1) << "the change sees only what could be read";
        EXPECT_EQ(scratch.Names(), c.names);
        if (std::string(c.fileBytes) != "-") {
            EXPECT_EQ(DiskScratch::Bytes(scratch.folder / "file"), c.fileBytes);
        }
        if (std::string(c.what) == "a link refused") {
            EXPECT_TRUE(fs::is_symlink(scratch.folder / "file"));
            EXPECT_EQ(DiskScratch::Bytes(scratch.folder / "target"), "old");
        }
    }
}

// Rule: a change that gives nothing writes nothing, and a read past 64 KiB says the file goes on.
TEST(SmallFileUpdate, NothingToChangeWritesNothingAndAHugeFileReadsCut) {
    DiskScratch scratch;
    const fs::path p = scratch.folder / "file";
    DiskScratch::Put(p, std::string(SmallFile::kHeadLimit, 'a'));
    const SmallFile file(p, LinkRule::Refuse);
    FileHead head = file.Read();
    EXPECT_EQ(head.bytes.size(), SmallFile::kHeadLimit);
    EXPECT_FALSE(head.cut) << "exactly 64 KiB is all of it";

    fs::resize_file(p, 100u * 1024 * 1024);
    struct stat before {};
    ::stat(p.c_str(), &before);
    EXPECT_EQ(static_cast<int>(file.Update([](const FileHead& now) -> std::optional<std::string> {
                  EXPECT_TRUE(now.cut);
                  EXPECT_EQ(now.bytes.size(), SmallFile::kHeadLimit);
                  return std::nullopt;
              })),
              static_cast<int>(Outcome::Unchanged));
    struct stat after {};
    ::stat(p.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(scratch.Names(), "file");
}

// Rule: updates made by two games at the same moments lose nothing: each reads the file as the other left it.
// Each process counts a number in the file up 150 times; without the lock the counts overwrite each other. An
// update the other kept out past the patience (Busy, on a machine busy enough) wrote nothing and is made again,
// as a game makes its unsaved change at its next save.
TEST(SmallFileUpdate, TwoProcessesAtOnceLoseNoUpdate) {
    DiskScratch scratch;
    const fs::path p = scratch.folder / "count";
    DiskScratch::Put(p, "0");
    constexpr int kEach = 150;
    const auto count_up = [&] {
        const SmallFile file(p, LinkRule::Refuse);
        for (int i = 0; i < kEach; ++i) {
            Outcome outcome = Outcome::Busy;
            for (int attempt = 0; attempt < 100 && outcome == Outcome::Busy; ++attempt) {
                outcome = file.Update([](const FileHead& now) -> std::optional<std::string> {
                    return std::to_string(std::stoi(now.bytes) + 1);
                });
            }
            if (outcome != Outcome::Written) ::_exit(1);
        }
        ::_exit(0);
    };
    std::vector<pid_t> children;
    for (int k = 0; k < 2; ++k) {
        const pid_t pid = ::fork();
        if (pid == 0) count_up();
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an update failed";
    }
    EXPECT_EQ(DiskScratch::Bytes(p), std::to_string(2 * kEach));
    EXPECT_EQ(scratch.Names(), "count") << "no temporary file stays";
}

// Rule: a game that holds the lock and stops (a stopped or hung process) delays another game's update by the
// lock's patience at most; the update then writes nothing (Busy), and lands once the holder has died.
TEST(FolderLockTest, AStoppedHolderDelaysAnUpdateOnlyByThePatience) {
    DiskScratch scratch;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const FolderLock lock(scratch.folder);
        const char held = lock.Held() ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        ::pause();  // holds it until killed
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    const FolderLock waited(scratch.folder, std::chrono::milliseconds(300));
    EXPECT_EQ(static_cast<int>(waited.Status()), static_cast<int>(FolderLock::State::Busy))
        << "the lock cannot be had while the other game holds it";

    // The bound above only tells a wait that ends from one that hangs: far beyond any scheduling delay.
    constexpr auto kPatience = std::chrono::milliseconds(300);
    const SmallFile file(scratch.folder / "file", LinkRule::Refuse, kPatience);
    int changes = 0;
    const auto start = std::chrono::steady_clock::now();
    const Outcome outcome = file.Update([&](const FileHead&) {
        ++changes;
        return std::string("x");
    });
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(static_cast<int>(outcome), static_cast<int>(Outcome::Busy));
    EXPECT_EQ(changes, 0) << "nothing is read while another game may be writing";
    EXPECT_EQ(scratch.Names(), "") << "nothing is written without the lock";
    EXPECT_GE(took, kPatience);
    EXPECT_LT(took, kPatience + std::chrono::seconds(30));

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Generous: the waits left over from above take the lock in turn and let it go at once.
    const SmallFile later(scratch.folder / "file", LinkRule::Refuse, std::chrono::seconds(30));
    EXPECT_EQ(static_cast<int>(later.Update([](const FileHead&) { return std::string("x"); })),
              static_cast<int>(Outcome::Written))
        << "the lock ends with the process that held it";
    EXPECT_EQ(DiskScratch::Bytes(scratch.folder / "file"), "x");
}

// Rule: a waiting game is queued in the kernel: one that takes the lock again and again, as fast as it can,
// cannot keep it out, and it takes the lock as soon as the holder lets go of it.
TEST(FolderLockTest, AWaiterGetsTheLockFromAGameThatKeepsTakingIt) {
    DiskScratch scratch;
    int stop[2];
    int going[2];
    ASSERT_EQ(::pipe(stop), 0);
    ASSERT_EQ(::pipe(going), 0);
    const pid_t greedy = ::fork();
    if (greedy == 0) {
        ::close(stop[1]);
        ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
        char byte = 0;
        // It lets go and takes the lock again at once, with no pause in between.
        const int fd = ::open(scratch.folder.c_str(), O_RDONLY | O_DIRECTORY);
        for (bool first = true; ::read(stop[0], &byte, 1) < 0; first = false) {
            if (::flock(fd, LOCK_EX) != 0) ::_exit(1);
            if (first && ::write(going[1], "x", 1) != 1) ::_exit(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ::flock(fd, LOCK_UN);
        }
        ::_exit(0);
    }
    ::close(stop[0]);
    char byte = 0;
    ASSERT_EQ(::read(going[0], &byte, 1), 1) << "the greedy game never took the lock";
    int held = 0;
    for (int i = 0; i < 50; ++i) {
        const FolderLock lock(scratch.folder, std::chrono::seconds(30));
        held += lock.Held() ? 1 : 0;
    }
    if (::write(stop[1], "x", 1) != 1) ADD_FAILURE() << "the greedy game could not be told to stop";
    ::close(stop[1]);
    ::waitpid(greedy, nullptr, 0);
    ::close(going[0]);
    ::close(going[1]);
    EXPECT_EQ(held, 50) << "times the lock was had, of 50, each within 30 s";
}

// Rule: a replacement that keeps the rest of the file copies the old file's bytes from that offset on as they
// stand, be they megabytes past the head that was read; without an old file there is no rest, and nothing is
// written.
TEST(SmallFileUpdate, TheRestOfALongFileIsKept) {
    DiskScratch scratch;
    const fs::path p = scratch.folder / "file";
    DiskScratch::Put(p, "head\nrest\n");
    fs::resize_file(p, 20u * 1024 * 1024);  // a hole of zeros follows
    {
        std::ofstream end(p, std::ios::binary | std::ios::in | std::ios::ate);
        end << "end\n";
    }
    const std::uintmax_t size = fs::file_size(p);
    const SmallFile file(p, LinkRule::Refuse);
    ASSERT_EQ(static_cast<int>(file.Update([](const FileHead& now) {
                  EXPECT_TRUE(now.cut);
                  return Replacement("new head\n", 5);
              })),
              static_cast<int>(Outcome::Written));
    EXPECT_EQ(fs::file_size(p), size - 5 + 9);
    std::ifstream in(p, std::ios::binary);
    std::string start(14, '\0');
    in.read(start.data(), 14);
    EXPECT_EQ(start, "new head\nrest\n");
    in.seekg(-4, std::ios::end);
    std::string last(4, '\0');
    in.read(last.data(), 4);
    EXPECT_EQ(last, "end\n");
    EXPECT_EQ(scratch.Names(), "file");

    const SmallFile missing(scratch.folder / "missing", LinkRule::Refuse);
    EXPECT_EQ(static_cast<int>(missing.Update([](const FileHead&) { return Replacement("x", 0); })),
              static_cast<int>(Outcome::Failed));
    EXPECT_EQ(scratch.Names(), "file") << "a failed replacement leaves nothing behind";
}

// Rule: the lock is the folder's own, so nothing planted can stand for it: a FIFO, a link or a file given as the
// folder is neither waited on nor made, and the lock is simply not held.
TEST(FolderLockTest, NothingPlantedCanHangOrRedirectIt) {
    DiskScratch scratch;
    ASSERT_EQ(::mkfifo((scratch.folder / "fifo").c_str(), 0644), 0);
    DiskScratch::Put(scratch.folder / "file", "x");
    fs::create_symlink(scratch.folder / "fifo", scratch.folder / "link");
    for (const char* name : {"fifo", "file", "link", "missing"}) {
        SCOPED_TRACE(name);
        // Any wait at all would run the whole patience out.
        const auto start = std::chrono::steady_clock::now();
        const FolderLock lock(scratch.folder / name, std::chrono::seconds(60));
        EXPECT_EQ(static_cast<int>(lock.Status()), static_cast<int>(FolderLock::State::Unlockable));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    }
    EXPECT_EQ(scratch.Names(), "fifo file link");
    const FolderLock lock(scratch.folder);
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(scratch.Names(), "fifo file link") << "the lock leaves no file";
}

}  // namespace
