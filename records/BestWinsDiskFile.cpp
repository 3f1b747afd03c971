#include "records/BestWinsDiskFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "records/BestWinsPermission.h"

namespace {

namespace fs = std::filesystem;

// Six records fit many times over; a huge file costs neither time nor memory at startup.
constexpr std::size_t kReadLimit = 64 * 1024;
// The system gives up on a path after as many links.
constexpr int kMaxLinks = 40;

fs::path Folder_Of(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

// A link is followed only when it is ours or its folder's owner's, the rule Linux applies in shared
// folders (protected_symlinks): a link someone else planted cannot turn our save onto a file of ours.
bool Link_Trusted(const fs::path& link, const struct stat& linkStat) {
    if (linkStat.st_uid == ::geteuid()) return true;
    struct stat folder {};
    return ::stat(Folder_Of(link).c_str(), &folder) == 0 && folder.st_uid == linkStat.st_uid;
}

// The path at the end of p's links (p itself when it is no link), which need not exist yet. Nothing
// when the chain loops, runs too long or holds a link we do not follow.
std::optional<fs::path> Resolve(fs::path p) {
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        if (!Link_Trusted(p, st)) return std::nullopt;
        std::error_code error;
        const fs::path target = fs::read_symlink(p, error);
        if (error) return std::nullopt;
        p = target.is_absolute() ? target : Folder_Of(p) / target;
    }
    return std::nullopt;
}

enum class Found { None, Unreadable, Bytes };

struct Head {
    Found found = Found::None;
    std::string bytes;
};

// The file's first kReadLimit bytes. A FIFO or a device is never opened: opening one may block or
// act on the device. O_NONBLOCK still guards against a swap between the look and the open.
Head Read_Head(const fs::path& file) {
    const std::optional<fs::path> target = Resolve(file);
    if (!target) return {Found::Unreadable, {}};
    struct stat st {};
    if (::stat(target->c_str(), &st) != 0) {
        return {errno == ENOENT || errno == ENOTDIR ? Found::None : Found::Unreadable, {}};
    }
    if (!S_ISREG(st.st_mode) || !Bits_Permit(st, kRead)) return {Found::Unreadable, {}};
    const int fd = ::open(target->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {errno == ENOENT ? Found::None : Found::Unreadable, {}};
    Head head{Found::Bytes, std::string(kReadLimit, '\0')};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) head.found = Found::Unreadable;
    std::size_t got = 0;
    while (head.found == Found::Bytes && got < kReadLimit) {
        const ssize_t n = ::read(fd, head.bytes.data() + got, kReadLimit - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            head.found = Found::Unreadable;
        }
    }
    ::close(fd);
    head.bytes.resize(head.found == Found::Bytes ? got : 0);
    return head;
}

struct TempFile {
    int fd;
    fs::path path;
};

// A new file beside the one it will replace, under a name no other process uses ("<name>.<pid>.<n>.tmp"),
// made only if nothing of that name exists, link or FIFO or anything else. The umask sets its permissions.
std::optional<TempFile> Create_Temp(const fs::path& folder, const fs::path& name) {
    const auto seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".%ld.%08x.tmp", static_cast<long>(::getpid()),
                      seed + attempt * 2654435761u);
        fs::path path = folder / (name.string() + suffix);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return TempFile{fd, std::move(path)};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

bool Write_All(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power cut. A folder that cannot be synced changes nothing:
// the new file is in place either way.
void Sync_Folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Written to a temporary file, synced, renamed over the old file: a reader sees the old file or the
// new one, never a part. Only the temporary file made here is ever removed.
bool Replace(const fs::path& file, const std::string& bytes) {
    const std::optional<fs::path> target = Resolve(file);
    if (!target) return false;
    struct stat old {};
    const bool replacing = ::stat(target->c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return false;
    if (replacing && (!S_ISREG(old.st_mode) || !May_Access(*target, kWrite))) return false;

    const fs::path folder = Folder_Of(*target);
    const std::optional<TempFile> temp = Create_Temp(folder, target->filename());
    if (!temp) return false;
    bool ok = !replacing || ::fchmod(temp->fd, old.st_mode & 07777) == 0;
    ok = ok && Write_All(temp->fd, bytes) && ::fsync(temp->fd) == 0;
    ok = ::close(temp->fd) == 0 && ok;
    ok = ok && ::rename(temp->path.c_str(), target->c_str()) == 0;
    if (!ok) {
        ::unlink(temp->path.c_str());
        return false;
    }
    Sync_Folder(folder);
    return true;
}

}  // namespace

BestWinsDiskFile::BestWinsDiskFile(std::filesystem::path file) : place_{std::move(file), std::nullopt, true} {}

BestWinsDiskFile::BestWinsDiskFile(BestWinsPlace place) : place_(std::move(place)) {}

std::optional<std::string> BestWinsDiskFile::Read() {
    Head head = Read_Head(place_.file);
    if (head.found == Found::Unreadable) place_.mayWrite = false;
    if (head.found == Found::None && place_.startFrom) head = Read_Head(*place_.startFrom);
    if (head.found != Found::Bytes) return std::nullopt;
    return std::move(head.bytes);
}

bool BestWinsDiskFile::Write(const std::string& bytes) { return place_.mayWrite && Replace(place_.file, bytes); }
