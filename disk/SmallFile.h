// A small file of the game's own (the Best Wins table, the settings): its head read without ever blocking, and
// replaced whole through a temporary file of our own, so that a reader sees the old file or the new one.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "disk/FolderLock.h"

// What a link standing at the file's path is taken for.
enum class LinkRule {
    // Followed when it is ours or its folder's owner's, the rule Linux applies in shared folders
    // (protected_symlinks); the file is read and replaced at its end, with that file's permissions.
    FollowTrusted,
    // Never followed: the path is read and replaced only when it is a file itself, so nothing is
    // ever written outside its folder.
    Refuse,
};

// The file as a look at it found it.
struct FileHead {
    enum class Found {
        None,        // nothing at the path (or a dangling link to be made)
        Unreadable,  // something we may not or must not read: a FIFO, a device, a folder, a file closed to
                     // reading, a link not followed. It still holds something we did not see.
        Bytes,       // a regular file, read
    };
    Found found = Found::None;
    std::string bytes;  // its first kHeadLimit bytes, when Found::Bytes
    bool cut = false;   // the file goes on beyond them
};

// What a change makes of the file: its new bytes, then, when keepFrom is given, the old file's bytes from that
// offset to its end, copied as they stand (the part of a long file beyond its head, which was never read).
struct Replacement {
    Replacement(std::string head) : bytes(std::move(head)) {}  // NOLINT(google-explicit-constructor): most keep no rest
    Replacement(std::string head, std::uint64_t restFrom) : bytes(std::move(head)), keepFrom(restFrom) {}
    std::string bytes;
    std::optional<std::uint64_t> keepFrom;
};

class SmallFile {
public:
    // Our files are a few lines long; a huge file costs neither time nor memory to look at.
    static constexpr std::size_t kHeadLimit = 64 * 1024;

    // patience: how long an update waits for the folder's lock (FolderLock) before it gives up as Busy.
    SmallFile(std::filesystem::path file, LinkRule links, std::chrono::milliseconds patience = FolderLock::kPatience);

    // Opens nothing that may block (a FIFO, a device) and reads no more than kHeadLimit bytes.
    FileHead Read() const;
    enum class Outcome {
        Written,
        Unchanged,
        Failed,
        Busy,  // another game held the folder's lock all through the patience: nothing was read nor written, and
               // the change is the caller's to keep and make again later
    };
    // Reads the file and replaces it with what change makes of it, under the folder's lock (FolderLock): no other
    // game's update comes between, so a change applied to the file as it is now loses nothing another game wrote.
    // Nothing is written without the lock, except in a folder that no game can lock (FolderLock::Unlockable), where
    // there is none to wait for. A change that gives nothing leaves the file as it is. Fails without calling change when what stands at the
    // path cannot be read now (FileHead::Found::Unreadable): it is never written over. The replacing is all or
    // nothing: it fails, leaving the file as it was, when the file's permissions make it read-only or the folder
    // takes no file, and the temporary file is removed again. A write, whether it lands or not, also removes the
    // temporary files dead games left beside the file (Remove_Stale_Temps).
    Outcome Update(const std::function<std::optional<Replacement>(const FileHead& now)>& change) const;

    const std::filesystem::path& Path() const { return file_; }

private:
    std::filesystem::path file_;
    LinkRule links_;
    std::chrono::milliseconds patience_;
};
