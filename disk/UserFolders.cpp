#include "disk/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Every user of the program keeps its files in a folder of this name.
constexpr const char* kProgramFolder = "tessel";

// An absolute folder other than the root, with links resolved as far as it exists.
std::optional<fs::path> Base_Folder(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    const fs::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(p, error);
    if (error || resolved == resolved.root_path()) return std::nullopt;
    return resolved;
}

// $xdgVariable/tessel, or home/fallback/tessel; nothing without a usable home.
std::optional<fs::path> User_Folder(const char* xdgVariable, const char* fallback) {
    const std::optional<fs::path> home = Base_Folder("HOME");
    std::error_code error;
    if (!home || !fs::is_directory(*home, error)) return std::nullopt;
    const std::optional<fs::path> base = Base_Folder(xdgVariable);
    return (base ? *base : *home / fallback) / kProgramFolder;
}

}  // namespace

std::optional<std::filesystem::path> User_Data_Folder() { return User_Folder("XDG_DATA_HOME", ".local/share"); }

std::optional<std::filesystem::path> User_Config_Folder() { return User_Folder("XDG_CONFIG_HOME", ".config"); }

bool Make_User_Folder(const std::filesystem::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    std::error_code error;
    return fs::is_directory(folder, error);
}
