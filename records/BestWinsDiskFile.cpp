#include "records/BestWinsDiskFile.h"

#include <optional>
#include <utility>

BestWinsDiskFile::BestWinsDiskFile(std::filesystem::path file) : place_{std::move(file), std::nullopt, true} {}

BestWinsDiskFile::BestWinsDiskFile(BestWinsPlace place) : place_(std::move(place)) {}

std::optional<std::string> BestWinsDiskFile::Read() {
    using Found = FileHead::Found;
    FileHead head = SmallFile(place_.file, LinkRule::FollowTrusted).Read();
    if (head.found == Found::Unreadable) place_.mayWrite = false;
    if (head.found == Found::None && place_.startFrom) {
        head = SmallFile(*place_.startFrom, LinkRule::FollowTrusted).Read();
    }
    if (head.found != Found::Bytes) return std::nullopt;
    return std::move(head.bytes);
}

bool BestWinsDiskFile::Write(const std::string& bytes) {
    return place_.mayWrite && SmallFile(place_.file, LinkRule::FollowTrusted).Replace(bytes);
}
