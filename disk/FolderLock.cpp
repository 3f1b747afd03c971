#include "disk/FolderLock.h"

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Whether flock failed because someone holds the lock, rather than because this folder takes none.
bool Held_By_Another(int error) { return error == EWOULDBLOCK; }

// A blocking flock cannot be given a deadline, so it runs on a thread of its own. Whoever is last to let go of
// the wait owns the descriptor: the game when the lock came in time, else the thread, which closes it (and so
// drops the lock at once) when the lock comes too late.
struct BlockingWait {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    int error = 0;  // of the flock, 0 when it got the lock
    int fd = -1;
};

void Wait_In_Kernel(const std::shared_ptr<BlockingWait>& wait) {
    int error = 0;
    while (::flock(wait->fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    const std::lock_guard<std::mutex> guard(wait->mutex);
    if (wait->abandoned) {
        ::close(wait->fd);
        return;
    }
    wait->error = error;
    wait->finished = true;
    wait->done.notify_one();
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
    // O_DIRECTORY refuses anything else before opening it: a FIFO in its place is never waited on.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return;
    int error = 0;
    do {
        error = ::flock(fd_, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    } while (error == EINTR);
    if (error == 0) {
        state_ = State::Held;
        return;
    }
    if (!Held_By_Another(error)) return;

    auto wait = std::make_shared<BlockingWait>();
    wait->fd = fd_;
    try {
        std::thread(Wait_In_Kernel, wait).detach();
    } catch (const std::system_error&) {
        state_ = State::Busy;  // no thread to wait with: as if the holder kept it all along
        return;
    }
    std::unique_lock<std::mutex> guard(wait->mutex);
    if (!wait->done.wait_for(guard, patience, [&] { return wait->finished; })) {
        wait->abandoned = true;
        fd_ = -1;  // the thread's now
        state_ = State::Busy;
        return;
    }
    state_ = wait->error == 0 ? State::Held : Held_By_Another(wait->error) ? State::Busy : State::Unlockable;
}

FolderLock::~FolderLock() {
    // Closing the folder's last descriptor ends the lock.
    if (fd_ >= 0) ::close(fd_);
}
