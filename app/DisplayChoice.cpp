#include "app/DisplayChoice.h"

#include <QStringList>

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
QString Compositor_Problem(const DisplayRequest& request, const DisplayProbes& probes) {
    if (!request.waylandSocket.isEmpty()) {
        bool number = false;
        const int descriptor = request.waylandSocket.toInt(&number);
        if (!number || descriptor < 0) {
            return QStringLiteral("WAYLAND_SOCKET (%1) is not a descriptor's number").arg(request.waylandSocket);
        }
        return probes.Wayland_Socket_Problem(descriptor);
    }
    const QString name = request.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : request.waylandDisplay;
    if (name.startsWith(QLatin1Char('/'))) return probes.Wayland_Problem(name);
    if (request.runtimeDir.isEmpty()) {
        return QStringLiteral("XDG_RUNTIME_DIR is not set, where the Wayland socket %1 would be").arg(name);
    }
    return probes.Wayland_Problem(request.runtimeDir + QLatin1Char('/') + name);
}

QString Wayland_Problem(const QString& plugin, const DisplayRequest& request, const DisplayProbes& probes) {
    if (const QString why = Compositor_Problem(request, probes); !why.isEmpty()) return why;
    if (!probes.Has_Plugin(plugin)) {
        return QStringLiteral("the Wayland compositor answers, but Qt's Wayland plugin is not installed "
                              "(the package qt6-wayland)");
    }
    return {};
}

QString X_Problem(const DisplayRequest& request, const DisplayProbes& probes) {
    const QString display = request.displayOption.isEmpty() ? request.displayVariable : request.displayOption;
    if (display.isEmpty()) return QStringLiteral("DISPLAY is not set");
    if (const QString why = probes.X_Problem(display); !why.isEmpty()) return why;
    if (!probes.Has_Plugin(QStringLiteral("xcb"))) {
        return QStringLiteral("the X server at %1 answers, but Qt's X11 plugin is not installed "
                              "(the package qt6-qpa-plugins)").arg(display);
    }
    return {};
}

DisplayChoice Asked_For(const QString& source, const QString& asked, const DisplayRequest& request,
                        const DisplayProbes& probes) {
    const QStringList entries = asked.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (entries.isEmpty()) return {};
    for (const QString& entry : entries) {
        const QString name = Name_Of(entry);
        if (!Is_Wayland(name) && !Is_X(name)) return {};
    }
    QStringList problems;
    for (const QString& entry : entries) {
        const QString name = Name_Of(entry);
        const QString why = Is_X(name) ? X_Problem(request, probes) : Wayland_Problem(name, request, probes);
        if (why.isEmpty()) return {entry.trimmed(), {}};
        if (!problems.contains(why)) problems << why;
    }
    return {{}, QStringLiteral("%1 asks for %2, but %3").arg(source, asked, problems.join(QStringLiteral("; ")))};
}

}  // namespace

DisplayChoice Choose_Display(const DisplayRequest& request, const DisplayProbes& probes) {
    if (!request.platformOption.trimmed().isEmpty()) {
        return Asked_For(QStringLiteral("-platform"), request.platformOption, request, probes);
    }
    if (!request.platformVariable.trimmed().isEmpty()) {
        return Asked_For(QStringLiteral("QT_QPA_PLATFORM"), request.platformVariable, request, probes);
    }
    const bool waylandNamed = !request.waylandDisplay.isEmpty() || !request.waylandSocket.isEmpty();
    const bool xNamed = !request.displayOption.isEmpty() || !request.displayVariable.isEmpty();
    if (!waylandNamed && !xNamed) return {{}, QStringLiteral("neither WAYLAND_DISPLAY nor DISPLAY is set")};

    QString waylandWhy;
    if (waylandNamed) {
        waylandWhy = Wayland_Problem(QStringLiteral("wayland"), request, probes);
        if (waylandWhy.isEmpty()) return {QStringLiteral("wayland"), {}};
    }
    const QString xWhy = X_Problem(request, probes);
    if (xWhy.isEmpty()) return {QStringLiteral("xcb"), {}};
    return {{}, waylandNamed ? waylandWhy + QStringLiteral(", and ") + xWhy : xWhy};
}
