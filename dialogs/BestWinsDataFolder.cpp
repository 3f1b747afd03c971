/*
 * Accepts the application data location only when it lies under the home folder or under
 * XDG_DATA_HOME. Each of these paths is first required to be absolute and not the root, with its
 * links resolved.
 */
#include "dialogs/BestWinsDataFolder.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// An absolute folder other than the root, with links resolved as far as it exists.
std::optional<fs::path> Base_Folder(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const fs::path p(QFile::encodeName(text).toStdString());
    if (!p.is_absolute()) return std::nullopt;
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(p, error);
    // Resolving before the root test also catches a path such as /tmp/.. or a link that leads to
    // the root.
    if (error || resolved == resolved.root_path()) return std::nullopt;
    return resolved;
}

bool Inside(const fs::path& p, const fs::path& base) {
    auto b = base.begin();
    auto i = p.begin();
    // Compares whole components, so /home/ab is not inside /home/a. An empty last component from a
    // trailing separator ends the loop early.
    for (; b != base.end() && !b->empty(); ++b, ++i) {
        if (i == p.end() || *i != *b) return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> Best_Wins_Data_Folder() {
    const std::optional<fs::path> home = Base_Folder(qEnvironmentVariable("HOME"));
    std::error_code error;
    if (!home || !fs::is_directory(*home, error)) return std::nullopt;
    const std::optional<fs::path> data =
        Base_Folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!data) return std::nullopt;
    if (Inside(*data, *home)) return data;
    const std::optional<fs::path> xdgData = Base_Folder(qEnvironmentVariable("XDG_DATA_HOME"));
    if (xdgData && Inside(*data, *xdgData)) return data;
    return std::nullopt;
}
