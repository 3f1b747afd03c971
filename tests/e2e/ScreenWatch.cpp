// Reads the board of a game window off the X screen, and times when card faces appear and vanish: for pacing.sh.
//
// Usage:
//   screen_watch cells X Y COLS ROWS          one line per row, a letter per cell: f face, t taken, c covered
//   screen_watch faces X Y COLS ROWS          the same, with each face's letter f followed by a short hash of the
//       middle of its picture (f3a9c1e07), so that two cards showing one face read alike
//   screen_watch reds X Y W H                 the number of pure red pixels in the rectangle
//   screen_watch key_until KEYSYM X Y RRGGBB SECONDS
//       taps the key (press and release, through the X server's test extension, to the focused window), then
//       looks at the pixel at X Y about every millisecond and prints "seen after MS ms" once it shows the colour,
//       or "not seen after SECONDS s" (and exits with 1): how long the program took to answer the key on screen
//   screen_watch resize_until WINDOW W H X Y RRGGBB SECONDS
//       asks the X server to resize the window (its id, decimal or 0x hex) to W x H, then looks at the pixel at X Y
//       as key_until does: how long the program took from the request to the frame at the new size; "shown before"
//       (and exit status 3), resizing nothing, when the pixel shows the colour already
//   screen_watch watch X Y COLS ROWS SECONDS  samples the board about every millisecond and prints
//       "MS press GAP" for each press of the first mouse button,
//       "MS shown COL ROW GAP" / "MS hidden COL ROW GAP" for each face that appears or vanishes,
//       then "samples N mean_period_ms P longest_gap_ms G".
// X and Y are the root coordinates of the board's inner top-left corner; cells are 28 pixels. MS counts from the
// start of the watch, on the monotonic clock. An event's time is that of the first sample that shows it; GAP is
// the time since the sample before, so the change happened within GAP ms before MS.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CellLooks.h"

namespace {

using cell_looks::Cell_State;
using cell_looks::kCell;

double Now_Ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One rectangle of the root window, grabbed again and again: through shared memory when the server offers it.
class Grabber {
public:
    Grabber(Display* display, int x, int y, int width, int height)
        : display_(display), x_(x), y_(y), width_(width), height_(height) {
        const int screen = DefaultScreen(display);
        if (XShmQueryExtension(display)) {
            image_ = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                     nullptr, &shm_, width, height);
        }
        if (image_) {
            shm_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height, IPC_CREAT | 0600);
            shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
            shm_.readOnly = False;
            XShmAttach(display, &shm_);
            XSync(display, False);
            shmctl(shm_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
        }
    }
    ~Grabber() {
        if (image_ && shm_.shmaddr) {
            XShmDetach(display_, &shm_);
            XDestroyImage(image_);
            shmdt(shm_.shmaddr);
        } else if (image_) {
            XDestroyImage(image_);
        }
    }

    void Grab() {
        if (shm_.shmaddr) {
            XShmGetImage(display_, DefaultRootWindow(display_), image_, x_, y_, AllPlanes);
            return;
        }
        if (image_) XDestroyImage(image_);
        image_ = XGetImage(display_, DefaultRootWindow(display_), x_, y_, static_cast<unsigned>(width_),
                           static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    }

    std::uint32_t Pixel(int x, int y) const {
        if (image_->bits_per_pixel == 32) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image_->data + y * image_->bytes_per_line);
            return row[x] & 0xFFFFFF;
        }
        return static_cast<std::uint32_t>(XGetPixel(image_, x, y)) & 0xFFFFFF;
    }

private:
    Display* display_;
    int x_, y_, width_, height_;
    XShmSegmentInfo shm_{};
    XImage* image_ = nullptr;
};

int Arg(char** argv, int i) { return std::atoi(argv[i]); }

// Does what `act` asks of the X server, then times how soon the pixel at x, y shows the colour. With `fresh`, a
// pixel that shows it already is no measurement: "shown before" and 3.
template <class Act>
int Act_Until(Display* display, Act act, int x, int y, std::uint32_t colour, double seconds, bool fresh = false) {
    Grabber grabber(display, x, y, 1, 1);
    if (fresh) {
        grabber.Grab();
        if (grabber.Pixel(0, 0) == colour) {
            std::printf("shown before\n");
            return 3;
        }
    }
    act();
    XSync(display, False);
    const double start = Now_Ms();
    while (Now_Ms() - start < seconds * 1e3) {
        grabber.Grab();
        if (grabber.Pixel(0, 0) == colour) {
            std::printf("seen after %.1f ms\n", Now_Ms() - start);
            return 0;
        }
        usleep(1000);
    }
    std::printf("not seen after %g s\n", seconds);
    return 1;
}

int Key_Until(Display* display, const char* keysym, int x, int y, std::uint32_t colour, double seconds) {
    const KeySym sym = XStringToKeysym(keysym);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) {
        std::fprintf(stderr, "screen_watch: no key %s on this keyboard\n", keysym);
        return 2;
    }
    const auto tap = [&] {
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    };
    return Act_Until(display, tap, x, y, colour, seconds);
}

int Watch(Display* display, int x, int y, int cols, int rows, double seconds) {
    Grabber grabber(display, x, y, cols * kCell, rows * kCell);
    struct Event {
        double ms;
        std::string what;
    };
    std::vector<Event> events;
    events.reserve(1024);
    std::vector<char> faces(static_cast<std::size_t>(cols * rows), 0);
    const double start = Now_Ms();
    double last = -1;
    double longest = 0;
    long samples = 0;
    bool pressed = false;
    char text[64];
    for (;;) {
        const double now = Now_Ms() - start;
        if (now > seconds * 1e3) break;
        Window root, child;
        int rx, ry, wx, wy;
        unsigned mask = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask);
        const double gap = last < 0 ? 0 : now - last;
        if (gap > longest) longest = gap;
        const bool down = (mask & Button1Mask) != 0;
        if (down && !pressed) {
            std::snprintf(text, sizeof text, "press %.2f", gap);
            events.push_back({now, text});
        }
        pressed = down;

        grabber.Grab();
        for (int row = 1; row <= rows; ++row) {
            for (int col = 1; col <= cols; ++col) {
                const bool face = Cell_State(grabber, col, row) == 'f';
                char& was = faces[static_cast<std::size_t>((row - 1) * cols + col - 1)];
                if (samples > 0 && face != static_cast<bool>(was)) {
                    std::snprintf(text, sizeof text, "%s %d %d %.2f", face ? "shown" : "hidden", col, row, gap);
                    events.push_back({now, text});
                }
                was = face;
            }
        }
        last = now;
        ++samples;
        // A sample about every millisecond is far finer than a frame, and leaves
        // the X server and the game, on this machine's two cores, their time.
        usleep(1000);
    }
    for (const Event& e : events) std::printf("%.2f %s\n", e.ms, e.what.c_str());
    std::printf("samples %ld mean_period_ms %.3f longest_gap_ms %.2f\n", samples,
                samples > 1 ? last / static_cast<double>(samples - 1) : 0.0, longest);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool known = ((mode == "cells" || mode == "faces" || mode == "reds") && argc == 6) ||
                       ((mode == "watch" || mode == "key_until") && argc == 7) ||
                       (mode == "resize_until" && argc == 9);
    if (!known) {
        std::fprintf(stderr,
                     "usage: %s cells|faces X Y COLS ROWS | reds X Y W H | watch X Y COLS ROWS SECONDS\n"
                     "       %s key_until KEYSYM X Y RRGGBB SECONDS | resize_until WINDOW W H X Y RRGGBB SECONDS\n",
                     argv[0], argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "screen_watch: cannot open the display\n");
        return 2;
    }
    if (mode == "key_until") {
        return Key_Until(display, argv[2], Arg(argv, 3), Arg(argv, 4),
                         static_cast<std::uint32_t>(std::strtoul(argv[5], nullptr, 16)), std::atof(argv[6]));
    }
    if (mode == "resize_until") {
        const Window window = std::strtoul(argv[2], nullptr, 0);
        const auto resize = [&] {
            XResizeWindow(display, window, static_cast<unsigned>(Arg(argv, 3)), static_cast<unsigned>(Arg(argv, 4)));
        };
        return Act_Until(display, resize, Arg(argv, 5), Arg(argv, 6),
                         static_cast<std::uint32_t>(std::strtoul(argv[7], nullptr, 16)), std::atof(argv[8]), true);
    }
    const int x = Arg(argv, 2);
    const int y = Arg(argv, 3);
    if (mode == "watch") return Watch(display, x, y, Arg(argv, 4), Arg(argv, 5), std::atof(argv[6]));

    if (mode == "reds") {
        const int w = Arg(argv, 4);
        const int h = Arg(argv, 5);
        Grabber grabber(display, x, y, w, h);
        grabber.Grab();
        int reds = 0;
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) reds += grabber.Pixel(i, j) == 0xFF0000;
        }
        std::printf("%d\n", reds);
        return 0;
    }

    const int cols = Arg(argv, 4);
    const int rows = Arg(argv, 5);
    Grabber grabber(display, x, y, cols * kCell, rows * kCell);
    grabber.Grab();
    for (int row = 1; row <= rows; ++row) {
        std::printf("%s\n", cell_looks::Row_Text(grabber, row, cols, mode == "faces").c_str());
    }
    return 0;
}
