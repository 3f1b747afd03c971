// What a desktop's window manager does to a window, on demand: pings it, asks it to close, lays a window over it.
//
//   wm_stand_in ping WINDOW SECONDS [INTERVAL_MS]
//       Sends _NET_WM_PING every INTERVAL_MS (50 by default) for SECONDS and prints how long the window took to
//       answer: the largest delay, the median, and how many pings went unanswered (their wait counts until the end).
//   wm_stand_in close WINDOW [TIMEOUT_MS]
//       Sends the close request of the window's close box (WM_DELETE_WINDOW) and prints how long the window took
//       to go away; exits with 1 if it is still there after TIMEOUT_MS (5000 by default).
//   wm_stand_in cover X Y WIDTH HEIGHT MS
//       Maps a window of a colour the game never shows over that part of the screen for MS milliseconds,
//       removes it, and prints how long it took until none of that colour was left there, that is until the
//       windows beneath had painted themselves again; exits with 1 if some is still there after 3 s.
//
// WINDOW is an X window id in decimal or 0x hex, as xdotool prints it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms_Between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Window Parse_Window(const char* text) { return static_cast<Window>(std::strtoul(text, nullptr, 0)); }

int Usage() {
    std::fprintf(stderr,
                 "usage: wm_stand_in ping WINDOW SECONDS [INTERVAL_MS]\n"
                 "       wm_stand_in close WINDOW [TIMEOUT_MS]\n"
                 "       wm_stand_in cover X Y WIDTH HEIGHT MS\n");
    return 2;
}

void Send_Protocol_Message(Display* display, Window window, Atom protocol, long stamp) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(protocol);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

int Ping(Display* display, Window window, double seconds, int intervalMs) {
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const Window root = DefaultRootWindow(display);
    // The answer is sent to the root window for the window manager's masks; StructureNotify is one anyone may select.
    XSelectInput(display, root, StructureNotifyMask);

    std::vector<Clock::time_point> sent;
    std::vector<double> delay;  // < 0 while unanswered
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Clock::time_point nextPing = start;
    double worst = 0;
    double worstAt = 0;
    while (true) {
        const Clock::time_point now = Clock::now();
        if (now >= end) break;
        if (now >= nextPing) {
            // The stamp is the ping's number: the window sends it back unchanged.
            Send_Protocol_Message(display, window, ping, static_cast<long>(sent.size()) + 1);
            sent.push_back(now);
            delay.push_back(-1);
            nextPing += std::chrono::milliseconds(intervalMs);
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != ClientMessage || static_cast<Atom>(event.xclient.data.l[0]) != ping) continue;
            const long stamp = event.xclient.data.l[1];
            if (stamp < 1 || stamp > static_cast<long>(sent.size())) continue;
            const auto i = static_cast<std::size_t>(stamp - 1);
            if (delay[i] >= 0) continue;
            delay[i] = Ms_Between(sent[i], Clock::now());
            if (delay[i] > worst) {
                worst = delay[i];
                worstAt = Ms_Between(start, sent[i]);
            }
        }
        const double untilPing = Ms_Between(Clock::now(), nextPing);
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, std::clamp(static_cast<int>(untilPing), 0, intervalMs));
    }

    const Clock::time_point stop = Clock::now();
    std::vector<double> answered;
    int unanswered = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (delay[i] >= 0) {
            answered.push_back(delay[i]);
            continue;
        }
        ++unanswered;
        const double waited = Ms_Between(sent[i], stop);
        if (waited > worst) {
            worst = waited;
            worstAt = Ms_Between(start, sent[i]);
        }
    }
    std::sort(answered.begin(), answered.end());
    const double median = answered.empty() ? 0 : answered[answered.size() / 2];
    std::printf("pings %zu answered %zu unanswered %d median %.1f ms largest %.1f ms (ping sent at %.1f s)\n",
                sent.size(), answered.size(), unanswered, median, worst, worstAt / 1000.0);
    return 0;
}

// A window is gone once the server has destroyed it: when its program ends, at the latest.
int Close(Display* display, Window window, int timeoutMs) {
    XSelectInput(display, window, StructureNotifyMask);
    XSync(display, False);
    const Clock::time_point sent = Clock::now();
    Send_Protocol_Message(display, window, XInternAtom(display, "WM_DELETE_WINDOW", False), CurrentTime);
    while (Ms_Between(sent, Clock::now()) < timeoutMs) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
                std::printf("gone after %.1f ms\n", Ms_Between(sent, Clock::now()));
                return 0;
            }
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 5);
    }
    std::printf("still there after %d ms\n", timeoutMs);
    return 1;
}

int Cover(Display* display, int x, int y, int width, int height, int ms) {
    const int screen = DefaultScreen(display);
    // Not magenta, nor any other of the sixteen colours the faces are drawn in: a magenta face left on the board
    // through the whole wait once read as a part never painted again. No grey either, as the board's cells are.
    XColor stranger{};
    stranger.red = 0x1200;
    stranger.green = 0x3400;
    stranger.blue = 0x5600;
    XAllocColor(display, DefaultColormap(display, screen), &stranger);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;  // placed exactly there, with or without a window manager
    attributes.background_pixel = stranger.pixel;
    const Window cover = XCreateWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    XDestroyWindow(display, cover);
    XSync(display, False);
    const Clock::time_point gone = Clock::now();
    long left = 0;
    while (Ms_Between(gone, Clock::now()) < 3000) {
        XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        left = 0;
        for (int j = 0; image && j < height; ++j) {
            for (int i = 0; i < width; ++i) left += XGetPixel(image, i, j) == stranger.pixel ? 1 : 0;
        }
        if (image) XDestroyImage(image);
        if (left == 0) {
            std::printf("painted again after %.1f ms\n", Ms_Between(gone, Clock::now()));
            return 0;
        }
        // Each look fetches the whole area from the server, which then serves the painting window less promptly:
        // a look every 10 ms leaves it room and still times a repaint well within a frame or two.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("%ld pixels still not painted again after 3000 ms\n", left);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wm_stand_in: cannot open the display\n");
        return 1;
    }
    const std::string verb = argv[1];
    int status = 2;
    if (verb == "ping" && (argc == 4 || argc == 5)) {
        status = Ping(display, Parse_Window(argv[2]), std::atof(argv[3]), argc == 5 ? std::atoi(argv[4]) : 50);
    } else if (verb == "close" && (argc == 3 || argc == 4)) {
        status = Close(display, Parse_Window(argv[2]), argc == 4 ? std::atoi(argv[3]) : 5000);
    } else if (verb == "cover" && argc == 7) {
        status = Cover(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                       std::atoi(argv[6]));
    } else {
        status = Usage();
    }
    XCloseDisplay(display);
    return status;
}
