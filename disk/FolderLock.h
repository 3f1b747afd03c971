// One game at a time reading and replacing a file of a folder: an exclusive lock (flock) on the folder itself, so
// that no lock file is ever made, planted, followed or left behind. The kernel drops it when its holder dies.
#pragma once

#include <chrono>
#include <filesystem>

class FolderLock {
public:
    // Longer than any read and replace of a small file takes, by far even on a busy machine, short enough that a
    // game whose save another (stopped) game keeps out never seems to hang.
    static constexpr std::chrono::milliseconds kPatience{2000};

    enum class State {
        Held,        // ours until this object ends
        Busy,        // another game held it all through the patience: the files must not be written now
        Unlockable,  // no game can lock this folder (it cannot be opened, its file system keeps no locks on
                     // folders, it is no folder): there is no lock to wait for
    };

    // Waits at most patience for the lock, queued in the kernel behind its holder (a blocking flock, on a thread of
    // its own so that the wait can end at the deadline): a game that saves again and again cannot keep a waiting
    // one out the way polling can, and a stopped holder keeps this game waiting no longer than the patience.
    explicit FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience = kPatience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State Status() const { return state_; }
    bool Held() const { return state_ == State::Held; }

private:
    int fd_ = -1;
    State state_ = State::Unlockable;
};
