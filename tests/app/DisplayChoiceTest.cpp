// The choice of a window system at start, against fake compositors, X servers and plugin folders.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include "app/DisplayChoice.h"

namespace {

// A machine as the probes see it: which plugins are installed, which sockets and X displays answer. Records what
// was asked, so that a test sees that no more is probed than needed.
class FakeMachine final : public DisplayProbes {
public:
    QSet<QString> plugins{QStringLiteral("wayland"), QStringLiteral("wayland-egl"), QStringLiteral("xcb")};
    QSet<QString> compositors;  // socket paths where a compositor answers
    QSet<int> sockets;          // descriptors that are open sockets
    QSet<QString> xServers;     // display names where an X server answers
    mutable QStringList asked;

    bool Has_Plugin(const QString& name) const override { return plugins.contains(name); }
    DisplayProblem Wayland_Problem(const QString& socketPath) const override {
        asked << QStringLiteral("wayland ") + socketPath;
        if (compositors.contains(socketPath)) return {};
        return DisplayProblem("no Wayland compositor answers at %1 (%2)",
                              {socketPath, QStringLiteral("No such file or directory")});
    }
    DisplayProblem Wayland_Socket_Problem(int descriptor) const override {
        asked << QStringLiteral("socket %1").arg(descriptor);
        if (sockets.contains(descriptor)) return {};
        return DisplayProblem("WAYLAND_SOCKET (%1) is no open socket", {QString::number(descriptor)});
    }
    DisplayProblem X_Problem(const QString& display) const override {
        asked << QStringLiteral("x ") + display;
        if (xServers.contains(display)) return {};
        return DisplayProblem("the X server at %1 cannot be reached or refused the connection", {display});
    }
};

DisplayRequest Session(const QString& wayland, const QString& x) {
    DisplayRequest request;
    request.waylandDisplay = wayland;
    request.displayVariable = x;
    request.runtimeDir = QStringLiteral("/run/user/1000");
    return request;
}

const QString kSocket = QStringLiteral("/run/user/1000/wayland-0");
const QString kXDead = QStringLiteral("the X server at :0 cannot be reached or refused the connection");
const QString kWaylandDead = QStringLiteral("no Wayland compositor answers at /run/user/1000/wayland-0 (No such file "
                                            "or directory)");

struct Case {
    const char* what;
    DisplayRequest request;
    bool compositor;  // a compositor answers at kSocket
    bool xServer;     // an X server answers at :0
    bool waylandPlugin;
    const char* platform;  // what Qt is given as -platform
    QString problem;       // the one line's reason, or empty
};

// Native Wayland when it answers and Qt can speak to it, else X, else one reason for each that was tried.
TEST(DisplayChoice, TakesWaylandWhenItAnswersElseXElseSaysWhyForEach) {
    const QString wayland0 = QStringLiteral("wayland-0");
    const QString x0 = QStringLiteral(":0");
    DisplayRequest absolute = Session(kSocket, {});
    DisplayRequest noRuntime = Session(wayland0, {});
    noRuntime.runtimeDir.clear();
    DisplayRequest inherited = Session({}, {});
    inherited.waylandSocket = QStringLiteral("5");
    DisplayRequest badInherited = Session({}, x0);
    badInherited.waylandSocket = QStringLiteral("five");
    DisplayRequest displayOption = Session({}, {});
    displayOption.displayOption = x0;

    const Case cases[] = {
        {"a Wayland session", Session(wayland0, x0), true, true, true, "wayland", {}},
        {"Wayland alone", Session(wayland0, {}), true, false, true, "wayland", {}},
        {"a full path in WAYLAND_DISPLAY", absolute, true, false, true, "wayland", {}},
        {"a connection handed down", inherited, false, false, true, "wayland", {}},
        {"an X session", Session({}, x0), false, true, true, "xcb", {}},
        {"X through -display", displayOption, false, true, true, "xcb", {}},
        {"XWayland without the Wayland plugin", Session(wayland0, x0), true, true, false, "xcb", {}},
        {"a dead compositor beside a live X server", Session(wayland0, x0), false, true, true, "xcb", {}},
        {"nothing named", Session({}, {}), false, false, true, "",
         QStringLiteral("neither WAYLAND_DISPLAY nor DISPLAY is set")},
        {"a dead compositor and no X", Session(wayland0, {}), false, false, true, "",
         kWaylandDead + QStringLiteral(", and DISPLAY is not set")},
        {"a dead compositor and a dead X server", Session(wayland0, x0), false, false, true, "",
         kWaylandDead + QStringLiteral(", and ") + kXDead},
        {"a dead compositor, no X, no plugin", Session(wayland0, {}), false, false, false, "",
         kWaylandDead + QStringLiteral(", and DISPLAY is not set")},
        {"a live compositor without the plugin, no X", Session(wayland0, {}), true, false, false, "",
         QStringLiteral("the Wayland compositor answers, but Qt's Wayland plugin is not installed (the package "
                        "qt6-wayland), and DISPLAY is not set")},
        {"a dead X server alone", Session({}, x0), false, false, true, "", kXDead},
        {"a relative socket without XDG_RUNTIME_DIR", noRuntime, true, false, true, "",
         QStringLiteral("XDG_RUNTIME_DIR is not set, where the Wayland socket wayland-0 would be, and DISPLAY is not "
                        "set")},
        {"a handed-down connection that is no socket", badInherited, false, true, true, "xcb", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMachine machine;
        if (c.compositor) machine.compositors << kSocket;
        if (c.xServer) machine.xServers << x0;
        if (!c.waylandPlugin) machine.plugins.remove(QStringLiteral("wayland"));
        machine.sockets << 5;
        const DisplayChoice choice = Choose_Display(c.request, machine);
        EXPECT_EQ(choice.platform, QString::fromLatin1(c.platform));
        EXPECT_EQ(choice.problem.Text(), c.problem);
    }
}

// A platform the user names wins: the first of its list that opens is taken, with its options; one that none
// can open is refused with the reasons; a platform this check does not know is left to Qt unchecked.
TEST(DisplayChoice, APlatformTheUserNamesWins) {
    struct Asked {
        const char* what;
        const char* option;    // -platform
        const char* variable;  // QT_QPA_PLATFORM
        bool compositor;
        bool xServer;
        const char* platform;
        const char* problem;
    };
    const Asked cases[] = {
        {"X asked in a Wayland session", "", "xcb", true, true, "xcb", ""},
        {"Wayland asked in a session with both", "", "wayland", true, true, "wayland", ""},
        {"-platform over QT_QPA_PLATFORM", "xcb", "wayland", true, true, "xcb", ""},
        {"options kept", "", "xcb:nograb", true, true, "xcb:nograb", ""},
        {"a list, the first one dead", "", "wayland;xcb", false, true, "xcb", ""},
        {"a list, the first one alive", "", "wayland-egl;xcb", true, true, "wayland-egl", ""},
        {"a name in capitals", "", "Wayland", true, false, "Wayland", ""},
        {"Wayland asked, no compositor", "", "wayland", false, true, "",
         "QT_QPA_PLATFORM asks for wayland, but no Wayland compositor answers at /run/user/1000/wayland-0 (No such "
         "file or directory)"},
        {"X asked, the server dead", "xcb", "", true, false, "",
         "-platform asks for xcb, but the X server at :0 cannot be reached or refused the connection"},
        {"a list, both dead", "", "wayland;xcb", false, false, "",
         "QT_QPA_PLATFORM asks for wayland;xcb, but no Wayland compositor answers at /run/user/1000/wayland-0 (No "
         "such file or directory); the X server at :0 cannot be reached or refused the connection"},
        {"offscreen, unchecked", "", "offscreen", false, false, "", ""},
        {"a list with a platform not checked", "", "wayland;offscreen", false, false, "", ""},
        {"vnc through -platform, unchecked", "vnc:size=800x600", "xcb", false, false, "", ""},
    };
    for (const Asked& c : cases) {
        SCOPED_TRACE(c.what);
        // No WAYLAND_DISPLAY: Qt's Wayland plugin then takes wayland-0, as the check does.
        DisplayRequest request = Session({}, QStringLiteral(":0"));
        request.platformOption = QString::fromLatin1(c.option);
        request.platformVariable = QString::fromLatin1(c.variable);
        FakeMachine machine;
        if (c.compositor) machine.compositors << kSocket;
        if (c.xServer) machine.xServers << QStringLiteral(":0");
        const DisplayChoice choice = Choose_Display(request, machine);
        EXPECT_EQ(choice.platform, QString::fromLatin1(c.platform));
        EXPECT_EQ(choice.problem.Text(), QString::fromLatin1(c.problem));
    }
}

// The X server is opened only when Wayland is not taken: a Wayland start costs no second X connection.
TEST(DisplayChoice, AsksTheXServerOnlyWhenWaylandIsNotTaken) {
    FakeMachine machine;
    machine.compositors << kSocket;
    machine.xServers << QStringLiteral(":0");
    EXPECT_EQ(Choose_Display(Session(QStringLiteral("wayland-0"), QStringLiteral(":0")), machine).platform,
              QStringLiteral("wayland"));
    EXPECT_EQ(machine.asked, QStringList{QStringLiteral("wayland ") + kSocket});

    machine.asked.clear();
    machine.plugins.remove(QStringLiteral("wayland"));
    EXPECT_EQ(Choose_Display(Session(QStringLiteral("wayland-0"), QStringLiteral(":0")), machine).platform,
              QStringLiteral("xcb"));
    EXPECT_EQ(machine.asked, (QStringList{QStringLiteral("wayland ") + kSocket, QStringLiteral("x :0")}));
}

// A name the user gave goes into the reason as it stands, even with a placeholder of its own in it: the blanks
// of the sentence are filled in one pass, whatever the names hold.
TEST(DisplayChoice, NamesInTheReasonStandAsGiven) {
    DisplayRequest request = Session(QStringLiteral("wayland-%2"), QStringLiteral(":%1"));
    const DisplayChoice choice = Choose_Display(request, FakeMachine{});
    EXPECT_EQ(choice.problem.Text(),
              QStringLiteral("no Wayland compositor answers at /run/user/1000/wayland-%2 (No such file or directory), "
                             "and the X server at :%1 cannot be reached or refused the connection"));
}

}  // namespace
