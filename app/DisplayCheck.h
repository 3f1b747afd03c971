// The display check the program makes at start: the choice of DisplayChoice, with the system's own answers.
#pragma once

#include <QString>

#include "app/DisplayChoice.h"

struct xcb_connection_t;

class DisplayCheck {
public:
    // Checks at once, reading the environment; the options are the command line's -platform, -display and
    // -platformpluginpath, or empty. Asks no more than it needs: the X server is opened only when Wayland is not
    // taken.
    DisplayCheck(const QString& platformOption, const QString& displayOption, const QString& pluginPathOption);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    const DisplayChoice& Choice() const { return choice_; }

    // The X connection the check made stays open until Qt has made its own: an X server that loses its last
    // client resets (Xvfb with the game alone takes some 100 ms), and a connection made meanwhile waits for the
    // reset or is refused. Call once the application object exists.
    void Release();

private:
    DisplayChoice choice_;
    xcb_connection_t* kept_ = nullptr;
};
