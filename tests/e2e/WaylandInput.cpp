// A pointer and a keyboard of the tests' own on a wlroots compositor (sway), driven by lines on standard input.
//
//   wayland_input          reads commands, one a line, and answers each with "done" once the compositor has taken
//                          it in (or "error: WHY"); ends at the end of its input.
//     move X Y             the pointer to that pixel of the screen (the output's own pixels, as grim's pictures count
//                          them, whatever the output's scale)
//     press | release      the first mouse button down or up
//     click                both, the compositor answering in between
//     key CHORD...         each chord pressed and released in turn: a key's name (F2, space, Return, g, Left) or
//                          names joined by "+" (alt+g), held down together
//     keydown NAME | keyup NAME
//                          one key held down or let go, for as long as the test likes (the program repeats a key
//                          held down itself)
//     sleep MS             waits that long
//     stamp                answers "done MS": the time on the monotonic clock, in milliseconds, once the
//                          compositor has taken in everything before (a press's time, right after the press)
//
// Why one process for a whole test: a seat without input devices offers no pointer and no keyboard, so a device
// made for one command and destroyed after it makes the seat's pointer and keyboard appear and vanish again; the
// program then binds them anew each time, and events sent meanwhile are lost. This one device of each kind lives
// from the first command to the last.
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

// What the compositor offers, gathered from its registry.
struct Globals {
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
    wl_seat* seat = nullptr;
    wl_output* output = nullptr;
    // The output's current mode, in pixels: motion_absolute places the pointer as a share of it.
    int width = 0;
    int height = 0;
};

void Output_Geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                     int32_t) {}
void Output_Mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
    auto* globals = static_cast<Globals*>(data);
    globals->width = width;
    globals->height = height;
}
void Output_Done(void*, wl_output*) {}
void Output_Scale(void*, wl_output*, int32_t) {}
void Output_Text(void*, wl_output*, const char*) {}
const wl_output_listener kOutputListener{Output_Geometry, Output_Mode, Output_Done, Output_Scale, Output_Text,
                                         Output_Text};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && globals->output == nullptr) {
        globals->output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        wl_output_add_listener(globals->output, &kOutputListener, globals);
    }
}
void Global_Remove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{Global, Global_Remove};

// Milliseconds on the monotonic clock, as input devices stamp their events.
uint32_t Now_Ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// The keyboard: a US layout given to the compositor, and the modifiers it holds, told after every key.
class Keyboard {
public:
    Keyboard(wl_display* display, zwp_virtual_keyboard_v1* keyboard) : display_(display), keyboard_(keyboard) {}
    ~Keyboard() {
        if (state_) xkb_state_unref(state_);
        if (keymap_) xkb_keymap_unref(keymap_);
        if (context_) xkb_context_unref(context_);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Empty on success, else why not.
    std::string Load_Keymap() {
        context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
        keymap_ = context_ ? xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
        if (!keymap_) return "no US keymap (is xkb-data installed?)";
        std::unique_ptr<char, decltype(&std::free)> text(xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1),
                                                         &std::free);
        // The compositor maps the keymap from a file of its own, terminating zero included.
        const std::size_t size = std::strlen(text.get()) + 1;
        const int fd = memfd_create("tessel-keymap", MFD_CLOEXEC);
        if (fd < 0 || write(fd, text.get(), size) != static_cast<ssize_t>(size)) return "the keymap cannot be written";
        zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<uint32_t>(size));
        close(fd);
        state_ = xkb_state_new(keymap_);
        wl_display_roundtrip(display_);
        return {};
    }

    // The keycode of the key whose first level gives that name ("alt" and the like stand for the left one); 0 when
    // no key does.
    xkb_keycode_t Keycode(const std::string& given) const {
        const std::string name = given == "alt" ? "Alt_L" : given == "ctrl" ? "Control_L" : given == "shift" ? "Shift_L"
                                                                                                            : given;
        const xkb_keysym_t sym = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_CASE_INSENSITIVE);
        if (sym == XKB_KEY_NoSymbol) return 0;
        for (xkb_keycode_t k = xkb_keymap_min_keycode(keymap_); k <= xkb_keymap_max_keycode(keymap_); ++k) {
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap_, k, 0, 0, &syms) > 0 && syms[0] == sym) return k;
        }
        return 0;
    }

    void Send(xkb_keycode_t key, bool down) {
        // Wayland counts keys as the kernel does, 8 below X and xkb.
        zwp_virtual_keyboard_v1_key(keyboard_, Now_Ms(), key - 8,
                                    down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        xkb_state_update_key(state_, key, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        zwp_virtual_keyboard_v1_modifiers(keyboard_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
                                          xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
                                          xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
                                          xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
    }

private:
    wl_display* display_;
    zwp_virtual_keyboard_v1* keyboard_;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
};

class Devices {
public:
    Devices(wl_display* display, const Globals& globals)
        : display_(display),
          globals_(globals),
          pointer_(zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat)),
          keyboardObject_(zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat)),
          keyboard_(display, keyboardObject_) {}
    ~Devices() {
        zwlr_virtual_pointer_v1_destroy(pointer_);
        zwp_virtual_keyboard_v1_destroy(keyboardObject_);
        wl_display_roundtrip(display_);
    }
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    std::string Start() { return keyboard_.Load_Keymap(); }

    // What "stamp" adds to its answer, taken once.
    std::string Take_Stamp() { return std::exchange(stamp_, std::string()); }

    // Carries out one command line; empty on success, else why not.
    std::string Run(const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb.empty()) return {};
        if (verb == "move") {
            int x = -1;
            int y = -1;
            words >> x >> y;
            if (x < 0 || y < 0 || x >= globals_.width || y >= globals_.height) return "no such place on the screen";
            zwlr_virtual_pointer_v1_motion_absolute(pointer_, Now_Ms(), static_cast<uint32_t>(x),
                                                    static_cast<uint32_t>(y), static_cast<uint32_t>(globals_.width),
                                                    static_cast<uint32_t>(globals_.height));
            zwlr_virtual_pointer_v1_frame(pointer_);
        } else if (verb == "press" || verb == "release") {
            Button(verb == "press");
        } else if (verb == "click") {
            Button(true);
            wl_display_roundtrip(display_);
            Button(false);
        } else if (verb == "key") {
            std::string chord;
            while (words >> chord) {
                std::vector<xkb_keycode_t> keys;
                std::stringstream parts(chord);
                std::string part;
                while (std::getline(parts, part, '+')) {
                    const xkb_keycode_t key = keyboard_.Keycode(part);
                    if (key == 0) return "no key " + part;
                    keys.push_back(key);
                }
                for (const xkb_keycode_t key : keys) keyboard_.Send(key, true);
                wl_display_roundtrip(display_);
                for (auto key = keys.rbegin(); key != keys.rend(); ++key) keyboard_.Send(*key, false);
                wl_display_roundtrip(display_);
            }
        } else if (verb == "keydown" || verb == "keyup") {
            std::string name;
            words >> name;
            const xkb_keycode_t key = keyboard_.Keycode(name);
            if (key == 0) return "no key " + name;
            keyboard_.Send(key, verb == "keydown");
        } else if (verb == "stamp") {
            if (wl_display_roundtrip(display_) < 0) return "the compositor went away";
            timespec t{};
            clock_gettime(CLOCK_MONOTONIC, &t);
            char text[32];
            std::snprintf(text, sizeof text, " %.2f", static_cast<double>(t.tv_sec) * 1e3 + t.tv_nsec / 1e6);
            stamp_ = text;
            return {};
        } else if (verb == "sleep") {
            int ms = 0;
            words >> ms;
            wl_display_roundtrip(display_);
            usleep(static_cast<useconds_t>(ms) * 1000);
        } else {
            return "unknown command " + verb;
        }
        // Answered once the compositor has read it.
        if (wl_display_roundtrip(display_) < 0) return "the compositor went away";
        return {};
    }

private:
    void Button(bool down) {
        zwlr_virtual_pointer_v1_button(pointer_, Now_Ms(), BTN_LEFT,
                                       down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(pointer_);
    }

    wl_display* display_;
    const Globals& globals_;
    zwlr_virtual_pointer_v1* pointer_;
    zwp_virtual_keyboard_v1* keyboardObject_;
    Keyboard keyboard_;
    std::string stamp_;
};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland_input: no Wayland compositor (WAYLAND_DISPLAY)\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    // The first round trip lists the globals, the second brings the output's mode.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    if (!globals.pointers || !globals.keyboards || !globals.seat || globals.width <= 0) {
        std::fprintf(stderr, "wayland_input: the compositor offers no virtual pointer and keyboard, or no output\n");
        return 1;
    }
    int status = 0;
    {
        Devices devices(display, globals);
        if (const std::string why = devices.Start(); !why.empty()) {
            std::fprintf(stderr, "wayland_input: %s\n", why.c_str());
            return 1;
        }
        std::string line;
        while (std::getline(std::cin, line)) {
            const std::string why = devices.Run(line);
            if (why.empty()) {
                std::printf("done%s\n", devices.Take_Stamp().c_str());
            } else {
                std::printf("error: %s\n", why.c_str());
                status = 1;
            }
            std::fflush(stdout);
        }
    }
    wl_display_disconnect(display);
    return status;
}
