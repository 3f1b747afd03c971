// Where tessel.dat is read and written in this run: beside the program, or in the user's data folder.
#pragma once

#include <filesystem>
#include <optional>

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
