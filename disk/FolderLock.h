// One game at a time reading and replacing a file of a folder: an exclusive lock (flock) on the folder itself, so
// that no lock file is ever made, planted, followed or left behind.
#pragma once

#include <chrono>
#include <filesystem>

class FolderLock {
public:
    // Longer than any read and replace of a small file takes, short enough that a game never seems to hang.
    static constexpr std::chrono::milliseconds kPatience{2000};

    // Waits at most patience for the lock. Without it (another game holds it longer, the folder cannot be opened,
    // the file system keeps no locks on folders) the game goes on unlocked, as it always did: a stopped game must
    // never stop the others.
    explicit FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience = kPatience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};
