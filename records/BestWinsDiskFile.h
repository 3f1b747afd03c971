// tessel.dat on disk: its head read without ever blocking, and replaced whole, under its folder's lock, through a
// temporary file of our own.
#pragma once

#include <chrono>
#include <filesystem>

#include "disk/FolderLock.h"

#include "records/BestWinsPlace.h"
#include "records/BestWinsStore.h"

class BestWinsDiskFile final : public BestWinsStore {
public:
    // Read and written at this path. patience: how long a save waits for another game's save to end; past it the
    // save fails, writing nothing.
    explicit BestWinsDiskFile(std::filesystem::path file, std::chrono::milliseconds patience = FolderLock::kPatience);
    explicit BestWinsDiskFile(BestWinsPlace place);

    // The first 64 KiB of the file (the six records live there); while the file does not exist, those of the
    // place's first table. Nothing when there is none, and nothing when it cannot be read, is no regular file
    // or is closed to reading by its permissions.
    std::optional<std::string> Read() override;
    // Fails, leaving everything as it was, when the place may not be written, when the file cannot be read now
    // (it still holds something we did not see), is no regular file or its permissions make it read-only. A
    // link is followed when it is ours or its folder's owner's, and replaced at the file it leads to, with that
    // file's permissions. Each save also removes the temporary files that dead games left beside the file.
    bool Update(const std::function<std::string(const std::optional<std::string>& now)>& change) override;

    // Replaces the file with these bytes, whatever it holds now (if it can be read).
    bool Write(const std::string& bytes);

    const std::filesystem::path& Path() const { return place_.file; }

private:
    BestWinsPlace place_;
    std::chrono::milliseconds patience_ = FolderLock::kPatience;
};
