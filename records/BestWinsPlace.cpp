#include "records/BestWinsPlace.h"

#include <system_error>

#include "disk/Permission.h"

namespace {

constexpr const char* kFileName = "tessel.dat";

}  // namespace

BestWinsPlace Best_Wins_Place(const std::filesystem::path& programDir,
                              const std::optional<std::filesystem::path>& dataDir) {
    const std::filesystem::path beside = programDir / kFileName;
    if (Folder_Takes_Files(programDir)) return {beside, std::nullopt, true};
    if (!dataDir) return {beside, std::nullopt, false};
    std::error_code error;
    std::filesystem::create_directories(*dataDir, error);  // a failure shows at the first save
    return {*dataDir / kFileName, beside, true};
}
