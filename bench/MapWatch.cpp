// Starts a program, reports how long its named window took to be mapped, then answers for its peak memory: for startup.sh.
//
// Usage: map_watch NAME PROGRAM [ARGUMENTS...]
// Prints "mapped MILLISECONDS PID WINDOW" once the X server maps a top-level
// window whose WM_NAME is NAME (or "timeout" after 30 s; under a window manager
// that frames windows, once it maps the frame that holds it), then reads commands,
// one a line, from standard input:
//   hwm    -> "hwm KILOBYTES"  the program's VmHWM so far (/proc/PID/status)
//   size   -> "size W H"       the window's size in pixels
//   close  -> "closed STATUS"  after WM_DELETE_WINDOW (SIGKILL if it lingers), then ends
// The clock starts just before the fork, with the server already reporting
// every map of a root's child, so that no map can slip by unseen.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

double Now_Ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool Has_Name(Display* display, Window window, const char* name) {
    char* fetched = nullptr;
    if (!XFetchName(display, window, &fetched) || !fetched) return false;
    const bool same = std::strcmp(fetched, name) == 0;
    XFree(fetched);
    return same;
}

// The window called name among window and the windows it holds, a window manager's frame being a few levels deep;
// 0 for none.
Window Named_Within(Display* display, Window window, const char* name, int depth) {
    if (Has_Name(display, window, name)) return window;
    if (depth == 0) return 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = Named_Within(display, children[i], name, depth - 1);
    if (children) XFree(children);
    return found;
}

// Waits for the map of a window called name, or of a frame holding it; 0 when none came in time.
Window Wait_For_Map(Display* display, const char* name, double deadline) {
    const int fd = ConnectionNumber(display);
    while (Now_Ms() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                if (const Window named = Named_Within(display, event.xmap.window, name, 3)) return named;
            }
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    return 0;
}

long Peak_Kilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Asks the window to close as a window manager would, then waits for the program to end.
int Close(Display* display, Window window, pid_t pid) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    const double deadline = Now_Ms() + 10000;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Now_Ms() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        usleep(5000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s NAME PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const char* name = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        return 2;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = Now_Ms();
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        // Our standard output is the script's pipe; the program's chatter must not reach it.
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        execv(argv[2], argv + 2);
        _exit(127);
    }

    const Window window = Wait_For_Map(display, name, start + 30000);
    if (!window) {
        std::printf("timeout\n");
        std::fflush(stdout);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    std::printf("mapped %.1f %d %lu\n", Now_Ms() - start, static_cast<int>(pid), window);
    std::fflush(stdout);

    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "hwm") {
            std::printf("hwm %ld\n", Peak_Kilobytes(pid));
        } else if (command == "size") {
            XWindowAttributes a{};
            XGetWindowAttributes(display, window, &a);
            std::printf("size %d %d\n", a.width, a.height);
        } else if (command == "close") {
            std::printf("closed %d\n", Close(display, window, pid));
            std::fflush(stdout);
            return 0;
        } else {
            std::printf("unknown %s\n", command.c_str());
        }
        std::fflush(stdout);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 0;
}
