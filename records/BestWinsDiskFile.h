// tessel.dat on disk: its head read without ever blocking, and replaced whole through a temporary file of our own.
#pragma once

#include <filesystem>

#include "disk/SmallFile.h"
#include "records/BestWinsPlace.h"
#include "records/BestWinsStore.h"

class BestWinsDiskFile final : public BestWinsStore {
public:
    // Read and written at this path.
    explicit BestWinsDiskFile(std::filesystem::path file);
    explicit BestWinsDiskFile(BestWinsPlace place);

    // The first 64 KiB of the file (the six records live there). Nothing when there is no file, and
    // nothing when it cannot be read, is no regular file or is closed to reading by its permissions:
    // such a file still holds something we did not see, so every later Write of this object fails.
    std::optional<std::string> Read() override;
    // Fails, leaving everything as it was, when the file is no regular file or its permissions make
    // it read-only. A link is replaced at the file it leads to, with that file's permissions.
    bool Write(const std::string& bytes) override;

    const std::filesystem::path& Path() const { return place_.file; }

private:
    BestWinsPlace place_;
};
