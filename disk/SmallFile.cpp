#include "disk/SmallFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disk/FolderLock.h"
#include "disk/Permission.h"
#include "disk/TempFiles.h"

namespace {

namespace fs = std::filesystem;

// The system gives up on a path after as many links.
constexpr int kMaxLinks = 40;

fs::path Folder_Of(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

// A link someone else planted cannot turn our save onto a file of ours.
bool Link_Trusted(const fs::path& link, const struct stat& linkStat) {
    if (linkStat.st_uid == ::geteuid()) return true;
    struct stat folder {};
    return ::stat(Folder_Of(link).c_str(), &folder) == 0 && folder.st_uid == linkStat.st_uid;
}

// The path at the end of p's links (p itself when it is no link), which need not exist yet. Nothing
// when the chain loops, runs too long, or holds a link the rule does not follow.
std::optional<fs::path> Resolve(fs::path p, LinkRule links) {
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        if (links == LinkRule::Refuse || !Link_Trusted(p, st)) return std::nullopt;
        std::error_code error;
        const fs::path target = fs::read_symlink(p, error);
        if (error) return std::nullopt;
        p = target.is_absolute() ? target : Folder_Of(p) / target;
    }
    return std::nullopt;
}

// The head of a path that is no link (Resolve's answer). A FIFO or a device is never opened: opening
// one may block or act on the device. O_NONBLOCK and O_NOFOLLOW still guard against a swap between the
// look and the open.
FileHead Read_Head(const fs::path& file) {
    using Found = FileHead::Found;
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        return {errno == ENOENT || errno == ENOTDIR ? Found::None : Found::Unreadable, {}, false};
    }
    if (!S_ISREG(st.st_mode) || !Bits_Permit(st, kRead)) return {Found::Unreadable, {}, false};
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {errno == ENOENT ? Found::None : Found::Unreadable, {}, false};
    // One byte beyond the limit tells whether the file goes on.
    FileHead head{Found::Bytes, std::string(SmallFile::kHeadLimit + 1, '\0'), false};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) head.found = Found::Unreadable;
    std::size_t got = 0;
    while (head.found == Found::Bytes && got < head.bytes.size()) {
        const ssize_t n = ::read(fd, head.bytes.data() + got, head.bytes.size() - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            head.found = Found::Unreadable;
        }
    }
    ::close(fd);
    if (head.found != Found::Bytes) return {head.found, {}, false};
    head.cut = got > SmallFile::kHeadLimit;
    head.bytes.resize(head.cut ? SmallFile::kHeadLimit : got);
    return head;
}

struct TempFile {
    int fd;
    fs::path path;
};

// A new file beside the one it will replace, under a name no other process uses (Temp_Name), made only if
// nothing of that name exists, link or FIFO or anything else. The umask sets its permissions.
std::optional<TempFile> Create_Temp(const fs::path& folder, const fs::path& name) {
    const auto seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        fs::path path = folder / Temp_Name(name.string(), ::getpid(), seed + attempt * 2654435761u);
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

// Copies [from, to) of in to out at outAt: in the kernel where the file systems allow it, else through a buffer.
bool Copy_Range(int in, off_t from, off_t to, int out, off_t outAt) {
    bool inKernel = true;
    std::string buffer;
    while (from < to) {
        const auto want = static_cast<std::size_t>(to - from);
        ssize_t n = -1;
        if (inKernel) {
            n = ::copy_file_range(in, &from, out, &outAt, want, 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                inKernel = false;
                continue;
            }
        } else {
            buffer.resize(std::min<std::size_t>(want, 1 << 16));
            n = ::pread(in, buffer.data(), buffer.size(), from);
            if (n > 0 && ::pwrite(out, buffer.data(), static_cast<std::size_t>(n), outAt) != n) return false;
            if (n > 0) {
                from += n;
                outAt += n;
            }
        }
        if (n == 0) return false;  // the file shrank under us
        if (n < 0 && errno != EINTR) return false;
    }
    return true;
}

// The old file's bytes from offset on, put after the headSize bytes written to out. Only the parts that hold data
// are copied, so that the unread rest of a huge file passes through no buffer of ours, and its holes stay holes.
bool Copy_Rest(const fs::path& from, std::uint64_t offset, int out, std::size_t headSize) {
    const int fd = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const off_t end = st.st_size;
    const auto shift = static_cast<off_t>(headSize) - static_cast<off_t>(offset);
    for (auto at = static_cast<off_t>(offset); ok && at < end;) {
        off_t data = ::lseek(fd, at, SEEK_DATA);
        off_t hole = data < 0 ? -1 : ::lseek(fd, data, SEEK_HOLE);
        if (data < 0 && errno == ENXIO) break;  // nothing but a hole to the end
        if (data < 0 || hole < 0) {             // a file system that cannot tell: all of it is data
            data = at;
            hole = end;
        }
        hole = std::min(hole, end);
        ok = Copy_Range(fd, data, hole, out, data + shift);
        at = hole;
    }
    // A hole at the end is made by the size alone.
    ok = ok && ::ftruncate(out, end + shift) == 0;
    ::close(fd);
    return ok;
}

// Written to a temporary file, synced, renamed over the old file (target, which is no link): a reader sees
// the old file or the new one, never a part. Only the temporary file made here is ever removed.
bool Replace_At(const fs::path& target, const Replacement& bytes) {
    struct stat old {};
    const bool replacing = ::lstat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return false;
    if (replacing && (!S_ISREG(old.st_mode) || !May_Access(target, kWrite))) return false;

    // Judged by the folder's bits too: a folder the user closed stays closed, to root as well.
    const fs::path folder = Folder_Of(target);
    if (!Folder_Takes_Files(folder)) return false;
    const std::optional<TempFile> temp = Create_Temp(folder, target.filename());
    if (!temp) return false;
    bool ok = !replacing || ::fchmod(temp->fd, old.st_mode & 07777) == 0;
    ok = ok && Write_All(temp->fd, bytes.bytes);
    // The rest exists only in the old file: without it nothing is written.
    if (bytes.keepFrom) ok = ok && replacing && Copy_Rest(target, *bytes.keepFrom, temp->fd, bytes.bytes.size());
    ok = ok && ::fsync(temp->fd) == 0;
    ok = ::close(temp->fd) == 0 && ok;
    ok = ok && ::rename(temp->path.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp->path.c_str());
        return false;
    }
    Sync_Folder(folder);
    return true;
}

}  // namespace

SmallFile::SmallFile(std::filesystem::path file, LinkRule links, std::chrono::milliseconds patience)
    : file_(std::move(file)), links_(links), patience_(patience) {}

FileHead SmallFile::Read() const {
    const std::optional<fs::path> target = Resolve(file_, links_);
    if (!target) return {FileHead::Found::Unreadable, {}, false};
    return Read_Head(*target);
}

SmallFile::Outcome SmallFile::Update(
    const std::function<std::optional<Replacement>(const FileHead& now)>& change) const {
    const std::optional<fs::path> target = Resolve(file_, links_);
    if (!target) return Outcome::Failed;
    const fs::path folder = Folder_Of(*target);
    const FolderLock lock(folder, patience_);
    // Read and replaced while another game may be doing the same, the file would lose that game's update.
    if (lock.Status() == FolderLock::State::Busy) return Outcome::Busy;
    const FileHead now = Read_Head(*target);
    if (now.found == FileHead::Found::Unreadable) return Outcome::Failed;
    const std::optional<Replacement> bytes = change(now);
    if (!bytes) return Outcome::Unchanged;
    const bool written = Replace_At(*target, *bytes);
    Remove_Stale_Temps(folder, target->filename().string());
    return written ? Outcome::Written : Outcome::Failed;
}
