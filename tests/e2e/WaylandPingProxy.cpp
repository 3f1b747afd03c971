// What a Wayland desktop does to find a hung program, on demand: pings it (xdg_wm_base.ping) and times its pongs.
//
//   wayland_ping_proxy SOCKET INTERVAL_MS
//       Listens on SOCKET, a path; the program is started with WAYLAND_DISPLAY=SOCKET and reaches the compositor
//       (WAYLAND_DISPLAY of this proxy's own environment) through it. Everything passes both ways unchanged, file
//       descriptors included; besides, from the moment the program binds xdg_wm_base, the proxy sends it a ping
//       every INTERVAL_MS between two of the compositor's messages and keeps its pongs to itself.
//       SIGUSR1 begins a measured span; SIGUSR2 ends it and prints, as wm_stand_in does for X, how long the
//       program took to answer the pings of the span: the largest delay, the median, and how many went
//       unanswered (their wait counts until the end). Ends when the program disconnects. A connection that
//       ends without binding xdg_wm_base (the program's display check, which only asks the compositor for a
//       round trip) is passed on as well, and the next one awaited.
//
// Compositors ping on their own only now and then (sway when a window is made); a desktop's "not responding" needs
// pings all the time, so the proxy stands in for it.
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms_Between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The wire format: each message is a 32-bit object id, then its size in bytes (upper 16 bits) and opcode (lower
// 16), then its arguments; strings are a length with the terminating zero, then the bytes padded to 4.
constexpr std::uint32_t kDisplayId = 1;
constexpr std::uint16_t kGetRegistry = 1;  // wl_display request
constexpr std::uint16_t kBind = 0;         // wl_registry request
constexpr std::uint16_t kPing = 0;         // xdg_wm_base event
constexpr std::uint16_t kPong = 3;         // xdg_wm_base request
// Far above the serials a compositor hands out, so that its own pings' pongs pass through.
constexpr std::uint32_t kFirstSerial = 0x70000000;
// libwayland reads at most this many descriptors with one message.
constexpr std::size_t kMaxFds = 28;

std::uint32_t Word(const std::vector<unsigned char>& bytes, std::size_t at) {
    std::uint32_t word;
    std::memcpy(&word, bytes.data() + at, 4);
    return word;
}

// One direction of the connection: bytes and descriptors read from one socket, to be written to the other whole
// message by whole message.
struct Stream {
    int from = -1;
    int to = -1;
    std::vector<unsigned char> bytes;
    std::deque<int> fds;
};

// Reads what is there; false when the sender closed or failed.
bool Read_Some(Stream& stream) {
    unsigned char buffer[65536];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxFds)];
    iovec io{buffer, sizeof buffer};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = recvmsg(stream.from, &message, MSG_CMSG_CLOEXEC);
    if (got <= 0) return false;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int fd;
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
            stream.fds.push_back(fd);
        }
    }
    stream.bytes.insert(stream.bytes.end(), buffer, buffer + got);
    return true;
}

// Writes the bytes, with the descriptors read so far (they must reach the other side no later than the message
// that carries them); false when the receiver is gone.
bool Write_All(Stream& stream, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const std::size_t count = std::min(stream.fds.size(), kMaxFds);
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxFds)];
        iovec io{const_cast<unsigned char*>(bytes), size};
        msghdr message{};
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        if (count > 0) {
            message.msg_control = control;
            message.msg_controllen = CMSG_SPACE(sizeof(int) * count);
            cmsghdr* c = CMSG_FIRSTHDR(&message);
            c->cmsg_level = SOL_SOCKET;
            c->cmsg_type = SCM_RIGHTS;
            c->cmsg_len = CMSG_LEN(sizeof(int) * count);
            for (std::size_t i = 0; i < count; ++i) {
                std::memcpy(CMSG_DATA(c) + i * sizeof(int), &stream.fds[i], sizeof(int));
            }
        }
        const ssize_t sent = sendmsg(stream.to, &message, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            close(stream.fds.front());
            stream.fds.pop_front();
        }
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

class Proxy {
public:
    Proxy(int client, int compositor, int intervalMs) : intervalMs_(intervalMs) {
        up_.from = client;
        up_.to = compositor;
        down_.from = compositor;
        down_.to = client;
    }

    // Until the program or the compositor disconnects: 0 when the program did, 1 otherwise.
    int Run(int signals) {
        nextPing_ = Clock::now();
        spanStart_ = Clock::now();
        for (;;) {
            int timeout = -1;
            if (wmBase_ != 0) {
                timeout = static_cast<int>(std::max(0.0, Ms_Between(Clock::now(), nextPing_)));
            }
            pollfd fds[3] = {{up_.from, POLLIN, 0}, {down_.from, POLLIN, 0}, {signals, POLLIN, 0}};
            if (poll(fds, 3, timeout) < 0 && errno != EINTR) return 1;
            if (fds[2].revents & POLLIN) Take_Signal(signals);
            if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                if (!Read_Some(up_) || !Pass_Requests()) return 0;  // the program is gone
            }
            if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                if (!Read_Some(down_) || !Pass_Events()) {
                    std::fprintf(stderr, "wayland_ping_proxy: the compositor closed the connection\n");
                    return 1;
                }
            }
            if (wmBase_ != 0 && Clock::now() >= nextPing_) {
                if (!Ping()) return 0;
                nextPing_ += std::chrono::milliseconds(intervalMs_);
            }
        }
    }

    bool Pinged() const { return wmBase_ != 0; }

private:
    struct Sent {
        Clock::time_point at;
        double delay = -1;  // < 0 while unanswered
    };

    // The program's requests: the registries it makes, the xdg_wm_base it binds, and the pongs to the proxy's
    // pings, which stop here.
    bool Pass_Requests() {
        std::vector<unsigned char>& b = up_.bytes;
        std::size_t at = 0;
        std::vector<unsigned char> out;
        while (b.size() - at >= 8) {
            const std::uint32_t id = Word(b, at);
            const std::uint32_t sizeOp = Word(b, at + 4);
            const std::size_t size = sizeOp >> 16;
            const std::uint16_t opcode = sizeOp & 0xFFFF;
            if (size < 8 || b.size() - at < size) break;
            bool keep = true;
            if (id == kDisplayId && opcode == kGetRegistry && size >= 12) {
                registries_.insert(Word(b, at + 8));
            } else if (registries_.count(id) && opcode == kBind && size >= 16) {
                // bind(name, interface, version, id): a new_id of no fixed interface names its interface itself.
                const std::uint32_t length = Word(b, at + 12);
                const std::size_t padded = (length + 3) & ~std::size_t{3};
                if (16 + padded + 8 <= size && length > 0) {
                    const std::string interface(reinterpret_cast<const char*>(b.data() + at + 16), length - 1);
                    if (interface == "xdg_wm_base") {
                        wmBase_ = Word(b, at + 16 + padded + 4);
                        nextPing_ = Clock::now();
                    }
                }
            } else if (id == wmBase_ && opcode == kPong && size >= 12) {
                const std::uint32_t serial = Word(b, at + 8);
                if (serial >= kFirstSerial && serial - kFirstSerial < sent_.size()) {
                    Sent& ping = sent_[serial - kFirstSerial];
                    if (ping.delay < 0) ping.delay = Ms_Between(ping.at, Clock::now());
                    keep = false;
                }
            }
            if (keep) {
                out.insert(out.end(), b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + size));
            }
            at += size;
        }
        b.erase(b.begin(), b.begin() + static_cast<long>(at));
        return out.empty() || Write_All(up_, out.data(), out.size());
    }

    // The compositor's events go on whole, so that a ping always falls between two of them.
    bool Pass_Events() {
        std::vector<unsigned char>& b = down_.bytes;
        std::size_t at = 0;
        while (b.size() - at >= 8) {
            const std::size_t size = Word(b, at + 4) >> 16;
            if (size < 8 || b.size() - at < size) break;
            at += size;
        }
        if (at == 0) return true;
        const bool written = Write_All(down_, b.data(), at);
        b.erase(b.begin(), b.begin() + static_cast<long>(at));
        return written;
    }

    bool Ping() {
        const std::uint32_t serial = kFirstSerial + static_cast<std::uint32_t>(sent_.size());
        const std::uint32_t message[3] = {wmBase_, (12u << 16) | kPing, serial};
        sent_.push_back({Clock::now()});
        return Write_All(down_, reinterpret_cast<const unsigned char*>(message), sizeof message);
    }

    void Take_Signal(int signals) {
        signalfd_siginfo info{};
        if (read(signals, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) return;
        if (info.ssi_signo == SIGUSR1) {
            spanFirst_ = sent_.size();
            spanStart_ = Clock::now();
        } else if (info.ssi_signo == SIGUSR2) {
            Report();
        }
    }

    void Report() const {
        const Clock::time_point stop = Clock::now();
        std::vector<double> answered;
        int unanswered = 0;
        double worst = 0;
        double worstAt = 0;
        for (std::size_t i = spanFirst_; i < sent_.size(); ++i) {
            const double waited = sent_[i].delay >= 0 ? sent_[i].delay : Ms_Between(sent_[i].at, stop);
            if (sent_[i].delay >= 0) {
                answered.push_back(waited);
            } else {
                ++unanswered;
            }
            if (waited > worst) {
                worst = waited;
                worstAt = Ms_Between(spanStart_, sent_[i].at);
            }
        }
        std::sort(answered.begin(), answered.end());
        const double median = answered.empty() ? 0 : answered[answered.size() / 2];
        std::printf("pings %zu answered %zu unanswered %d median %.1f ms largest %.1f ms (ping sent at %.1f s)\n",
                    sent_.size() - spanFirst_, answered.size(), unanswered, median, worst, worstAt / 1000.0);
        std::fflush(stdout);
    }

    int intervalMs_;
    Stream up_;    // the program's requests to the compositor
    Stream down_;  // the compositor's events to the program
    std::set<std::uint32_t> registries_;
    std::uint32_t wmBase_ = 0;
    std::vector<Sent> sent_;
    std::size_t spanFirst_ = 0;
    Clock::time_point spanStart_;
    Clock::time_point nextPing_;
};

// The compositor's socket as libwayland finds it: WAYLAND_DISPLAY, a full path or a name in XDG_RUNTIME_DIR.
std::string Compositor_Path() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const std::string name = display && *display ? display : "wayland-0";
    if (name[0] == '/') return name;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::string(runtime ? runtime : "") + "/" + name;
}

int Connect(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

int Listen(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 1) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wayland_ping_proxy SOCKET INTERVAL_MS\n");
        return 2;
    }
    const std::string path = argv[1];
    const int intervalMs = std::max(1, std::atoi(argv[2]));
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGUSR1);
    sigaddset(&mask, SIGUSR2);
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    const int signals = signalfd(-1, &mask, SFD_CLOEXEC);

    const int listener = Listen(path);
    if (listener < 0) {
        std::fprintf(stderr, "wayland_ping_proxy: cannot listen on %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    for (;;) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int compositor = Connect(Compositor_Path());
        if (client < 0 || compositor < 0) {
            std::fprintf(stderr, "wayland_ping_proxy: no connection to the program or to the compositor at %s\n",
                         Compositor_Path().c_str());
            return 1;
        }
        Proxy proxy(client, compositor, intervalMs);
        const int status = proxy.Run(signals);
        close(client);
        close(compositor);
        if (proxy.Pinged() || status != 0) {
            unlink(path.c_str());
            return status;
        }
    }
}
