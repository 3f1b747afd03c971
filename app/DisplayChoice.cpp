/*
 * Picks the window system from a DisplayRequest, asking the system only through a DisplayProbes.
 * Choose_Display lets -platform, then QT_QPA_PLATFORM, name the platform through Asked_For;
 * otherwise it tries native Wayland when one is named, then X. Wayland_Problem and X_Problem each
 * test the server first and Qt's plugin after it, so a missing plugin is reported only beside a
 * server that answers. Failed tries are joined into one DisplayProblem whose text names each
 * reason.
 */
#include "app/DisplayChoice.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool Is_Wayland(const QString& name) {
    return name == QLatin1String("wayland") || name == QLatin1String("wayland-egl");
}
bool Is_X(const QString& name) { return name == QLatin1String("xcb"); }

// An entry of a platform list is a plugin's name, then options after colons ("xcb:nograb"); Qt matches the name
// whatever its case.
QString Name_Of(const QString& entry) { return entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower(); }

// Why the compositor cannot be reached. Without WAYLAND_DISPLAY, libwayland connects to "wayland-0", which only a
// platform the user asked for makes it try.
DisplayProblem Compositor_Problem(const DisplayRequest& request, const DisplayProbes& probes) {
    // WAYLAND_SOCKET, when set, is checked instead of WAYLAND_DISPLAY.
    if (!request.waylandSocket.isEmpty()) {
        bool number = false;
        const int descriptor = request.waylandSocket.toInt(&number);
        // "abc" and "3x" fail toInt, and "-1" is no descriptor.
        if (!number || descriptor < 0) {
            return DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "WAYLAND_SOCKET (%1) is not a descriptor's number"),
                                  {request.waylandSocket});
        }
        return probes.Wayland_Socket_Problem(descriptor);
    }
    // A relative name is joined to XDG_RUNTIME_DIR: "wayland-1" with "/run/user/1000" gives
    // "/run/user/1000/wayland-1"; an absolute path is probed as it stands.
    const QString name = request.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : request.waylandDisplay;
    if (name.startsWith(QLatin1Char('/'))) return probes.Wayland_Problem(name);
    if (request.runtimeDir.isEmpty()) {
        return DisplayProblem(
            QT_TRANSLATE_NOOP("DisplayCheck", "XDG_RUNTIME_DIR is not set, where the Wayland socket %1 would be"), {name});
    }
    return probes.Wayland_Problem(request.runtimeDir + QLatin1Char('/') + name);
}

DisplayProblem Wayland_Problem(const QString& plugin, const DisplayRequest& request, const DisplayProbes& probes) {
    if (DisplayProblem why = Compositor_Problem(request, probes); !why.Is_None()) return why;
    if (!probes.Has_Plugin(plugin)) {
        return DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "the Wayland compositor answers, but Qt's Wayland "
                                                                "plugin is not installed (the package %1)"),
                              {QStringLiteral("qt6-wayland")});
    }
    return {};
}

DisplayProblem X_Problem(const DisplayRequest& request, const DisplayProbes& probes) {
    // -display wins over DISPLAY.
    const QString display = request.displayOption.isEmpty() ? request.displayVariable : request.displayOption;
    if (display.isEmpty()) return DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "DISPLAY is not set"));
    if (DisplayProblem why = probes.X_Problem(display); !why.Is_None()) return why;
    if (!probes.Has_Plugin(QStringLiteral("xcb"))) {
        return DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "the X server at %1 answers, but Qt's X11 plugin "
                                                                "is not installed (the package %2)"),
                              {display, QStringLiteral("qt6-qpa-plugins")});
    }
    return {};
}

DisplayChoice Asked_For(const QString& source, const QString& asked, const DisplayRequest& request,
                        const DisplayProbes& probes) {
    // ";" or ";;" leaves no entry, so Qt is left to read the platform as given.
    const QStringList entries = asked.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (entries.isEmpty()) return {};
    // One unknown name hands the whole list to Qt: for "offscreen;xcb", xcb is not probed.
    for (const QString& entry : entries) {
        const QString name = Name_Of(entry);
        if (!Is_Wayland(name) && !Is_X(name)) return {};
    }
    std::vector<DisplayProblem> problems;
    for (const QString& entry : entries) {
        const QString name = Name_Of(entry);
        DisplayProblem why = Is_X(name) ? X_Problem(request, probes) : Wayland_Problem(name, request, probes);
        // The entry keeps its options and loses its spaces: " xcb:nograb" becomes "xcb:nograb".
        if (why.Is_None()) return {entry.trimmed(), {}};
        // Equality compares translated texts, so "wayland;wayland-egl" with a silent compositor
        // gives its reason once.
        if (std::find(problems.begin(), problems.end(), why) == problems.end()) problems.push_back(std::move(why));
    }
    // The first failing entry is always pushed, so problems is never empty here; three reasons A,
    // B, C fold to Both(Both(A, B), C).
    DisplayProblem all = problems.front();
    for (std::size_t i = 1; i < problems.size(); ++i) all = DisplayProblem::Both(std::move(all), problems[i]);
    const char* const text =
        //: %1 is -platform or QT_QPA_PLATFORM, %2 what it names (such as xcb or wayland), %3 why that cannot open
        QT_TRANSLATE_NOOP("DisplayCheck", "%1 asks for %2, but %3");
    // The whole list as asked fills %2, and the joined reasons fill %3.
    return {{}, DisplayProblem(text, {source, asked}, {std::move(all)})};
}

}  // namespace

DisplayChoice Choose_Display(const DisplayRequest& request, const DisplayProbes& probes) {
    // A value of only spaces counts as unset and falls through to the next source.
    if (!request.platformOption.trimmed().isEmpty()) {
        return Asked_For(QStringLiteral("-platform"), request.platformOption, request, probes);
    }
    if (!request.platformVariable.trimmed().isEmpty()) {
        return Asked_For(QStringLiteral("QT_QPA_PLATFORM"), request.platformVariable, request, probes);
    }
    const bool waylandNamed = !request.waylandDisplay.isEmpty() || !request.waylandSocket.isEmpty();
    const bool xNamed = !request.displayOption.isEmpty() || !request.displayVariable.isEmpty();
    if (!waylandNamed && !xNamed) {
        return {{}, DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "neither WAYLAND_DISPLAY nor DISPLAY is set"))};
    }

    DisplayProblem waylandWhy;
    if (waylandNamed) {
        // Unasked, the plain "wayland" plugin is the one probed and handed to Qt.
        waylandWhy = Wayland_Problem(QStringLiteral("wayland"), request, probes);
        if (waylandWhy.Is_None()) return {QStringLiteral("wayland"), {}};
    }
    DisplayProblem xWhy = X_Problem(request, probes);
    if (xWhy.Is_None()) return {QStringLiteral("xcb"), {}};
    // With no Wayland named, the X reason alone explains the failure.
    if (!waylandNamed) return {{}, std::move(xWhy)};
    const char* const text =
        //: %1 why no Wayland compositor can be used, %2 why no X server can
        QT_TRANSLATE_NOOP("DisplayCheck", "%1, and %2");
    return {{}, DisplayProblem(text, {}, {std::move(waylandWhy), std::move(xWhy)})};
}
