// Floods the focused window with taps of one key, as a stuck key or a script would, through the X server's test
// extension: the program receives them as real key presses and releases. For flood.sh.
//
// Usage: key_flood KEYSYM TAPS SECONDS
//   Sends TAPS taps (a press and a release each) of the key named KEYSYM (x, space, Right...), spread evenly over
//   SECONDS (0: as fast as the server takes them), and prints "sent TAPS taps in S s".
// The server queues what the program has not read yet, so the flood reaches the program as fast as it reads.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Taps sent between two flushes: small enough to keep the pace even, large enough to cost the server little.
constexpr long kBatch = 100;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: key_flood KEYSYM TAPS SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key_flood: cannot open the display\n");
        return 1;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "key_flood: the X server has no XTEST\n");
        return 1;
    }
    const KeySym sym = XStringToKeysym(argv[1]);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) {
        std::fprintf(stderr, "key_flood: no key %s on this keyboard\n", argv[1]);
        return 1;
    }
    const long taps = std::atol(argv[2]);
    const double seconds = std::atof(argv[3]);

    const Clock::time_point start = Clock::now();
    for (long sent = 0; sent < taps;) {
        for (long i = 0; i < kBatch && sent < taps; ++i, ++sent) {
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
        }
        // Waits for the server, not for the program: the server has taken every tap sent so far.
        XSync(display, False);
        if (seconds > 0) {
            const auto due = start + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(seconds * static_cast<double>(sent) / taps));
            std::this_thread::sleep_until(due);
        }
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("sent %ld taps in %.1f s\n", taps, took);
    XCloseDisplay(display);
    return 0;
}
