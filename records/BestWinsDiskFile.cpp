/*
 * Reads and replaces tessel.dat through SmallFile, following links under FollowTrusted. When the
 * place's file does not exist yet, startFrom's bytes are what is read and what a change starts
 * from. Update passes the change into SmallFile's own Update and succeeds only on Written.
 * Best_Wins_Place picks the location.
 */
#include "records/BestWinsDiskFile.h"

#include <optional>
#include <utility>

#include "disk/Permission.h"
#include "disk/SmallFile.h"
#include "disk/UserFolders.h"

namespace {

std::optional<std::string> Bytes_Of(FileHead head) {
    // A head that is not Bytes (no file, an unreadable one and so on) reads as nothing.
    if (head.found != FileHead::Found::Bytes) return std::nullopt;
    return std::move(head.bytes);
}

}  // namespace

BestWinsDiskFile::BestWinsDiskFile(std::filesystem::path file, std::chrono::milliseconds patience)
    : place_{std::move(file), std::nullopt, true}, patience_(patience) {}

BestWinsDiskFile::BestWinsDiskFile(BestWinsPlace place) : place_(std::move(place)) {}

std::optional<std::string> BestWinsDiskFile::Read() {
    FileHead head = SmallFile(place_.file, LinkRule::FollowTrusted).Read();
    if (head.found == FileHead::Found::None && place_.startFrom) {
        head = SmallFile(*place_.startFrom, LinkRule::FollowTrusted).Read();
    }
    return Bytes_Of(std::move(head));
}

bool BestWinsDiskFile::Update(const std::function<std::string(const std::optional<std::string>& now)>& change) {
    // A read-only place fails before touching any file.
    if (!place_.mayWrite) return false;
    const SmallFile file(place_.file, LinkRule::FollowTrusted, patience_);
    return file.Update([&](const FileHead& now) -> std::optional<std::string> {
        // Only the place's own file is replaced; startFrom is just read for the starting bytes.
        if (now.found == FileHead::Found::None && place_.startFrom) {
            return change(Bytes_Of(SmallFile(*place_.startFrom, LinkRule::FollowTrusted).Read()));
        }
        return change(Bytes_Of(now));
    }) == SmallFile::Outcome::Written;
}

bool BestWinsDiskFile::Write(const std::string& bytes) {
    // The current bytes are ignored, so the file becomes exactly bytes.
    return Update([&](const std::optional<std::string>&) { return bytes; });
}

namespace {

constexpr const char* kFileName = "tessel.dat";

}  // namespace

BestWinsPlace Best_Wins_Place(const std::filesystem::path& programDir,
                              const std::optional<std::filesystem::path>& dataDir) {
    const std::filesystem::path beside = programDir / kFileName;
    if (Folder_Takes_Files(programDir)) return {beside, std::nullopt, true};
    if (!dataDir) return {beside, std::nullopt, false};
    Make_User_Folder(*dataDir);  // a failure shows at the first save
    return {*dataDir / kFileName, beside, true};
}
