#include "app/DisplayCheck.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

QString Display_Problem(const QString& platformOption, const QString& displayOption) {
    if (!platformOption.isEmpty() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return {};
    // Qt may take Wayland in a Wayland session; only without one is X the game's only way to a window.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return {};
    const QByteArray display = displayOption.isEmpty() ? qgetenv("DISPLAY") : displayOption.toLocal8Bit();
    if (display.isEmpty()) return QStringLiteral("DISPLAY is not set");

    // The one sure test is to connect; it costs a fraction of a millisecond before Qt connects again.
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    const QString name = QString::fromLocal8Bit(display);
    switch (error) {
        case 0:
            return {};
        case XCB_CONN_CLOSED_PARSE_ERR:
            return QStringLiteral("\"%1\" is not the name of a display").arg(name);
        case XCB_CONN_ERROR:
            return QStringLiteral("the X server at %1 cannot be reached or refused the connection").arg(name);
        default:
            return QStringLiteral("the X server at %1 closed the connection (error %2)").arg(name).arg(error);
    }
}
