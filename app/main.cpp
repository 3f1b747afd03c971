// Starts Tessel: one application, one main window, which runs its Load handler before the event loop.
// The command line is read first, so that --help and --version answer without a display.
#include <QApplication>
#include <QStringList>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "translations/Language.h"
#include "ui/Tessel.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Set before anything asks: the name gives the window its class (WM_CLASS "tessel", the StartupWMClass of
    // the menu entry) and the user's data folder its name (~/.local/share/tessel), whatever the program file
    // is called; the desktop file name ties the window to the menu entry on Wayland and in KDE.
    QCoreApplication::setApplicationName(QStringLiteral("tessel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSEL_APP_ID));

    const CommandLine command(Arguments(argc, argv));
    if (!command.Plays()) {
        QCoreApplication answering(argc, argv);
        Install_Translations(answering, Translations_Beside_Program());
        return command.Answer();
    }
    // Without a display Qt aborts, suggesting a reinstall; one plain line says what is wrong instead.
    const QString problem = Display_Problem(command.Platform(), command.Display());
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "tessel: cannot open a display: %s\n", problem.toLocal8Bit().constData());
        return 1;
    }

    QApplication app(argc, argv);
    // Before any window: a right-to-left language lays the windows out from the right.
    Install_Translations(app, Translations_Beside_Program());
    // One look on every desktop: the board's greys and the status row are laid out for it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    Tessel window;
    window.Load();
    return app.exec();
}
