// tessel.dat on disk: where it is in this run, and the file itself: its head read without ever blocking, and
// replaced whole, under its folder's lock, through a temporary file of our own.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "disk/FolderLock.h"

#include "records/BestWinsStore.h"

// Where tessel.dat is read and written in this run: beside the program, or in the user's data folder.
struct BestWinsPlace {
    std::filesystem::path file;                      // read at startup and replaced at each save
    std::optional<std::filesystem::path> startFrom;  // read instead while file does not exist yet
    bool mayWrite = true;                            // false: every save of this run fails
};

// The program's folder when we may write there. Otherwise the user's data folder (created here, readable by
// the user alone), whose first table is the one beside the program until it has a file of its own; with no data
// folder (no usable home) the file beside the program is only read, and nothing is written.
BestWinsPlace Best_Wins_Place(const std::filesystem::path& programDir,
                              const std::optional<std::filesystem::path>& dataDir);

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
