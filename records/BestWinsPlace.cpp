/*
 * Picks tessel.dat's read and write paths from two folders, tried in a fixed order.
 */
#include "records/BestWinsPlace.h"

#include "disk/Permission.h"
#include "disk/UserFolders.h"

namespace {

constexpr const char* kFileName = "tessel.dat";

}  // namespace

BestWinsPlace Best_Wins_Place(const std::filesystem::path& programDir,
                              const std::optional<std::filesystem::path>& dataDir) {
    const std::filesystem::path beside = programDir / kFileName;
    if (Folder_Takes_Files(programDir)) return {beside, std::nullopt, true};
    if (!dataDir) return {beside, std::nullopt, false};
    Make_User_Folder(*dataDir);  // a failure shows at the first save
    // The copy beside the program becomes startFrom, read until the data folder holds its own
    // file.
    return {*dataDir / kFileName, beside, true};
}
