#include "app/DisplayCheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

QString Variable(const char* name) { return qEnvironmentVariable(name); }

QString Error_Text(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

class SystemProbes final : public DisplayProbes {
public:
    // kept: where the X connection that answered is left open, for the caller to close.
    SystemProbes(const QString& pluginPathOption, xcb_connection_t*& kept) : kept_(kept) {
        // Where Qt looks for platform plugins: the folder of -platformpluginpath and of QT_QPA_PLATFORM_PLUGIN_PATH,
        // then "platforms" in each of its library paths (QT_PLUGIN_PATH, Qt's own plugin folder, the program's).
        if (!pluginPathOption.isEmpty()) folders_ << pluginPathOption;
        if (const QString path = Variable("QT_QPA_PLATFORM_PLUGIN_PATH"); !path.isEmpty()) folders_ << path;
        QStringList libraryPaths = Variable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
        libraryPaths << QLibraryInfo::path(QLibraryInfo::PluginsPath)
                     << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
        for (const QString& path : libraryPaths) folders_ << path + QStringLiteral("/platforms");
    }

    bool Has_Plugin(const QString& name) const override {
        // The files of Qt's own plugins of these names (Qt reads their names from the files' metadata).
        const QString file = name == QLatin1String("xcb")           ? QStringLiteral("libqxcb.so")
                             : name == QLatin1String("wayland-egl") ? QStringLiteral("libqwayland-egl.so")
                                                                    : QStringLiteral("libqwayland-generic.so");
        for (const QString& folder : folders_) {
            if (QFile::exists(folder + QLatin1Char('/') + file)) return true;
        }
        return false;
    }

    // A compositor answers when it replies to wl_display.sync, the round trip every client begins with. The
    // connection is closed again at once; Qt makes its own.
    DisplayProblem Wayland_Problem(const QString& socketPath) const override {
        const QByteArray path = QFile::encodeName(socketPath);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
            return DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "the Wayland socket path %1 is too long"),
                                  {socketPath});
        }
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "no socket can be made (%1)"), {Error_Text(errno)});
        }
        DisplayProblem problem;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            //: %2 is the system's reason, such as "No such file or directory"
            problem = DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "no Wayland compositor answers at %1 (%2)"),
                                     {socketPath, Error_Text(errno)});
        } else {
            // wl_display (object 1) request sync (opcode 0), 12 bytes, its callback the new object 2.
            const std::uint32_t sync[3] = {1, 12u << 16, 2};
            pollfd wait{fd, POLLIN, 0};
            char reply[64];
            const DisplayProblem closed(
                QT_TRANSLATE_NOOP("DisplayCheck", "the Wayland compositor at %1 closed the connection"), {socketPath});
            if (send(fd, sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync)) {
                problem = closed;
            } else if (poll(&wait, 1, kAnswerMs) != 1) {
                problem = DisplayProblem(
                    QT_TRANSLATE_NOOP("DisplayCheck", "the Wayland compositor at %1 did not answer within %2 s"),
                    {socketPath, QString::number(kAnswerMs / 1000)});
            } else if (recv(fd, reply, sizeof reply, 0) <= 0) {
                problem = closed;
            }
        }
        close(fd);
        return problem;
    }

    // A connection handed down is libwayland's to use, once: it is only looked at, never spoken on.
    DisplayProblem Wayland_Socket_Problem(int descriptor) const override {
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) {
            return DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "WAYLAND_SOCKET (%1) is no open socket"),
                                  {QString::number(descriptor)});
        }
        return {};
    }

    // The one sure test is to connect; it costs a fraction of a millisecond before Qt connects again.
    DisplayProblem X_Problem(const QString& display) const override {
        const QByteArray name = display.toLocal8Bit();
        xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
        const int error = xcb_connection_has_error(connection);
        if (error == 0 && kept_ == nullptr) {
            kept_ = connection;
        } else {
            xcb_disconnect(connection);
        }
        switch (error) {
            case 0:
                return {};
            case XCB_CONN_CLOSED_PARSE_ERR:
                return DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "\"%1\" is not the name of a display"), {display});
            case XCB_CONN_ERROR:
                return DisplayProblem(
                    QT_TRANSLATE_NOOP("DisplayCheck", "the X server at %1 cannot be reached or refused the connection"),
                    {display});
            default:
                return DisplayProblem(
                    QT_TRANSLATE_NOOP("DisplayCheck", "the X server at %1 closed the connection (error %2)"),
                    {display, QString::number(error)});
        }
    }

private:
    // A compositor that does not answer a round trip in this time is taken for hung: Qt would wait on it forever.
    static constexpr int kAnswerMs = 2000;
    QStringList folders_;
    xcb_connection_t*& kept_;
};

}  // namespace

DisplayCheck::DisplayCheck(const QString& platformOption, const QString& displayOption,
                           const QString& pluginPathOption) {
    const DisplayRequest request{platformOption,
                                 Variable("QT_QPA_PLATFORM"),
                                 displayOption,
                                 Variable("DISPLAY"),
                                 Variable("WAYLAND_DISPLAY"),
                                 Variable("WAYLAND_SOCKET"),
                                 Variable("XDG_RUNTIME_DIR")};
    choice_ = Choose_Display(request, SystemProbes(pluginPathOption, kept_));
}

DisplayCheck::~DisplayCheck() { Release(); }

void DisplayCheck::Release() {
    if (kept_) xcb_disconnect(kept_);
    kept_ = nullptr;
}
