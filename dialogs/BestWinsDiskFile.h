// tessel.dat on disk, replaced by writing a temporary file beside it and renaming it over the old one.
#pragma once

#include <filesystem>

#include "dialogs/BestWinsStore.h"

class BestWinsDiskFile final : public BestWinsStore {
public:
    explicit BestWinsDiskFile(std::filesystem::path file);

    // Nothing unless the path names a regular file that reads to its end.
    std::optional<std::string> Read() override;
    // The new bytes go to "<file>.tmp" first, so a crash or a full disk never leaves a cut-off file.
    bool Write(const std::string& bytes) override;

    const std::filesystem::path& Path() const { return file_; }

private:
    std::filesystem::path file_;
};
