// Which window system the game opens its window on, chosen before the toolkit starts: a native Wayland compositor,
// an X server, or, when neither can be reached, a line that says why.
#pragma once

#include <QString>

#include "app/DisplayProblem.h"

// What the user and the session ask for, as found at start.
struct DisplayRequest {
    QString platformOption;    // -platform on the command line, or empty
    QString platformVariable;  // QT_QPA_PLATFORM
    QString displayOption;     // -display on the command line, or empty
    QString displayVariable;   // DISPLAY
    QString waylandDisplay;    // WAYLAND_DISPLAY: a socket's name in XDG_RUNTIME_DIR, or its full path
    QString waylandSocket;     // WAYLAND_SOCKET: the number of a connection the program was started with
    QString runtimeDir;        // XDG_RUNTIME_DIR
};

// What the choice asks of the system; the program's own are in DisplayCheck, a test gives fakes.
class DisplayProbes {
public:
    virtual ~DisplayProbes() = default;
    // Whether Qt will find the platform plugin of that name ("wayland", "wayland-egl" or "xcb").
    virtual bool Has_Plugin(const QString& name) const = 0;
    // Why no compositor answers on the socket at that path; none when one does.
    virtual DisplayProblem Wayland_Problem(const QString& socketPath) const = 0;
    // The same for a connection the program was started with.
    virtual DisplayProblem Wayland_Socket_Problem(int descriptor) const = 0;
    // Why no X server can be opened at that display name; none when one can.
    virtual DisplayProblem X_Problem(const QString& display) const = 0;
};

struct DisplayChoice {
    // What to give Qt as -platform: "wayland", "xcb" or the entry the user asked for (with its options, such as
    // "xcb:nograb"); empty when the user asked for a platform this check does not know (offscreen, vnc, ...),
    // which Qt is then left to open as asked.
    QString platform;
    // Why no display can be opened, naming what was tried; none when one can.
    DisplayProblem problem;
};

// A platform the user asks for (-platform wins over QT_QPA_PLATFORM; a list "wayland;xcb" is tried in order) is
// taken as asked. Otherwise native Wayland when a compositor is named (WAYLAND_DISPLAY or WAYLAND_SOCKET), it
// answers and Qt's Wayland plugin is installed; else X when DISPLAY (or -display) names a server that answers.
// Only a platform that can be opened is ever handed to Qt, so that Qt neither aborts nor warns of a missing plugin.
DisplayChoice Choose_Display(const DisplayRequest& request, const DisplayProbes& probes);
