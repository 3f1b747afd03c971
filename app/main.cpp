// Starts Tessel: one application, one main window, which runs its Load handler before the event loop.
#include <QApplication>

#include "ui/Tessel.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // One look on every desktop: the board's greys and the status row are laid out for it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessel"));
    Tessel window;
    window.Load();
    return app.exec();
}
