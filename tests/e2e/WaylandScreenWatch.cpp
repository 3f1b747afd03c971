// Times when card faces appear and vanish on a wlroots compositor's screen (sway): for pacing_wayland.sh.
//
// Usage:
//   wayland_screen_watch X Y COLS ROWS SECONDS
//       Has the compositor copy the board (its inner top-left corner at X, Y; cells of 28 pixels) each time that part
//       of the screen changes, for SECONDS, and prints "MS shown COL ROW 0" / "MS hidden COL ROW 0" for each face
//       that appears or vanishes, then "frames N longest_gap_ms G".
// MS is the time on the monotonic clock, in milliseconds, at which the compositor put the frame that first showed
// the change on its output: the moment the change reached the screen. The 0 stands where screen_watch gives the
// time since its sample before: a frame's time is exact.
#include <poll.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CellLooks.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"

namespace {

double Now_Ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Globals {
    wl_shm* shm = nullptr;
    wl_output* output = nullptr;
    zwlr_screencopy_manager_v1* screencopy = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        globals->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && globals->output == nullptr) {
        globals->output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
    } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0 && version >= 2) {
        // Version 2 copies a part of the screen once it has changed.
        globals->screencopy = static_cast<zwlr_screencopy_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, 2));
    }
}
void Global_Remove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{Global, Global_Remove};

// The copy of the board, in a buffer shared with the compositor.
class Copy {
public:
    std::uint32_t Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        const int row = yInverted_ ? height_ - 1 - y : y;
        std::uint32_t pixel;
        std::memcpy(&pixel, data_ + static_cast<std::size_t>(row) * stride_ + static_cast<std::size_t>(x) * 4, 4);
        return pixel & 0xFFFFFF;  // XRGB or ARGB, little-endian: the low three bytes are the colour
    }

    // Makes the buffer the compositor asked for, once; false when it cannot.
    bool Make(wl_shm* shm, std::uint32_t format, int width, int height, int stride) {
        if (buffer_) return width == width_ && height == height_;
        if (format != WL_SHM_FORMAT_XRGB8888 && format != WL_SHM_FORMAT_ARGB8888) return false;
        width_ = width;
        height_ = height;
        stride_ = static_cast<std::size_t>(stride);
        const std::size_t size = stride_ * static_cast<std::size_t>(height);
        const int fd = memfd_create("tessel-screen", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) return false;
        data_ = static_cast<unsigned char*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(size));
        buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, stride, format);
        wl_shm_pool_destroy(pool);
        close(fd);
        return data_ != MAP_FAILED;
    }

    wl_buffer* Buffer() const { return buffer_; }
    void Set_Y_Inverted(bool inverted) { yInverted_ = inverted; }

private:
    wl_buffer* buffer_ = nullptr;
    unsigned char* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;
    bool yInverted_ = false;
};

// One frame asked for: where it stands, and the time the compositor showed it.
struct Frame {
    Globals* globals = nullptr;
    Copy* copy = nullptr;
    bool done = false;
    bool failed = false;
    double ms = 0;
};

void Frame_Buffer(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format, uint32_t width, uint32_t height,
                  uint32_t stride) {
    auto* f = static_cast<Frame*>(data);
    if (!f->copy->Make(f->globals->shm, format, static_cast<int>(width), static_cast<int>(height),
                       static_cast<int>(stride))) {
        f->failed = f->done = true;
        return;
    }
    // Answered once the part has changed since the last copy (the first at once).
    zwlr_screencopy_frame_v1_copy_with_damage(frame, f->copy->Buffer());
}
void Frame_Flags(void* data, zwlr_screencopy_frame_v1*, uint32_t flags) {
    static_cast<Frame*>(data)->copy->Set_Y_Inverted((flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0);
}
void Frame_Ready(void* data, zwlr_screencopy_frame_v1*, uint32_t secHi, uint32_t secLo, uint32_t nsec) {
    auto* f = static_cast<Frame*>(data);
    const double seconds = static_cast<double>((static_cast<std::uint64_t>(secHi) << 32) | secLo);
    f->ms = seconds * 1e3 + static_cast<double>(nsec) / 1e6;
    f->done = true;
}
void Frame_Failed(void* data, zwlr_screencopy_frame_v1*) {
    auto* f = static_cast<Frame*>(data);
    f->failed = f->done = true;
}
void Frame_Damage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void Frame_Dmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {}
void Frame_Buffer_Done(void*, zwlr_screencopy_frame_v1*) {}
const zwlr_screencopy_frame_v1_listener kFrameListener{Frame_Buffer, Frame_Flags,  Frame_Ready,      Frame_Failed,
                                                       Frame_Damage, Frame_Dmabuf, Frame_Buffer_Done};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: wayland_screen_watch X Y COLS ROWS SECONDS\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const int cols = std::atoi(argv[3]);
    const int rows = std::atoi(argv[4]);
    const double seconds = std::atof(argv[5]);
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland_screen_watch: no Wayland compositor (WAYLAND_DISPLAY)\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.shm || !globals.output || !globals.screencopy) {
        std::fprintf(stderr, "wayland_screen_watch: the compositor offers no screencopy of version 2 or later\n");
        return 1;
    }

    Copy copy;
    std::vector<char> faces(static_cast<std::size_t>(cols * rows), 0);
    const double end = Now_Ms() + seconds * 1e3;
    double last = -1;
    double longest = 0;
    long frames = 0;
    // The compositor answers only once the board has changed: the last frame asked for may still wait at the
    // end, and is left behind.
    while (Now_Ms() < end) {
        Frame frame{&globals, &copy};
        zwlr_screencopy_frame_v1* asked = zwlr_screencopy_manager_v1_capture_output_region(
            globals.screencopy, 0, globals.output, x, y, cols * cell_looks::kCell, rows * cell_looks::kCell);
        zwlr_screencopy_frame_v1_add_listener(asked, &kFrameListener, &frame);
        while (!frame.done && Now_Ms() < end) {
            wl_display_flush(display);
            // Waits at most 50 ms at a time, so that the watch ends on time.
            if (wl_display_prepare_read(display) == 0) {
                pollfd fd{wl_display_get_fd(display), POLLIN, 0};
                if (poll(&fd, 1, 50) > 0) {
                    wl_display_read_events(display);
                } else {
                    wl_display_cancel_read(display);
                }
            }
            wl_display_dispatch_pending(display);
        }
        zwlr_screencopy_frame_v1_destroy(asked);
        if (!frame.done) break;
        if (frame.failed) {
            std::fprintf(stderr, "wayland_screen_watch: the compositor could not copy the screen\n");
            return 1;
        }
        if (last >= 0 && frame.ms - last > longest) longest = frame.ms - last;
        for (int row = 1; row <= rows; ++row) {
            for (int col = 1; col <= cols; ++col) {
                const bool face = cell_looks::Cell_State(copy, col, row) == 'f';
                char& was = faces[static_cast<std::size_t>((row - 1) * cols + col - 1)];
                if (frames > 0 && face != static_cast<bool>(was)) {
                    std::printf("%.2f %s %d %d 0\n", frame.ms, face ? "shown" : "hidden", col, row);
                }
                was = face;
            }
        }
        last = frame.ms;
        ++frames;
    }
    std::printf("frames %ld longest_gap_ms %.2f\n", frames, longest);
    wl_display_disconnect(display);
    return 0;
}
