// Starts Tessel: one application, one main window, which runs its Load handler before the event loop.
// The command line is read first, so that --help and --version answer without a display.
#include <QApplication>
#include <QByteArray>
#include <QStringList>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <vector>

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

// The arguments Qt gets: the program's own, with the platform the display check chose as -platform in place of
// any the user gave. The command line, unlike QT_QPA_PLATFORM, leaves the environment as the user set it, for
// any program started from the game to make its own choice.
class QtArguments {
public:
    QtArguments(int argc, char* argv[], const QString& platform) {
        for (int i = 0; i < argc; ++i) {
            const bool platformOption = i > 0 && (std::strcmp(argv[i], "-platform") == 0 ||
                                                  std::strcmp(argv[i], "--platform") == 0);
            if (platformOption && !platform.isEmpty()) {
                ++i;  // and its value
                continue;
            }
            words_.emplace_back(argv[i]);
        }
        if (!platform.isEmpty()) {
            words_.emplace_back("-platform");
            words_.push_back(platform.toLocal8Bit());
        }
        for (QByteArray& word : words_) pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
        count_ = static_cast<int>(words_.size());
    }

    // Both live as long as this object; Qt keeps them for the application's life.
    int& Count() { return count_; }
    char** Values() { return pointers_.data(); }

private:
    std::vector<QByteArray> words_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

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
    // Without a display Qt aborts, suggesting a reinstall; one plain line says what is wrong instead. Qt is given
    // only a platform that opens, so that it warns of no missing plugin either.
    // The system's reasons (a socket's error) come in the user's language, as Qt would have them after it starts.
    std::setlocale(LC_ALL, "");
    DisplayCheck display(command.Platform(), command.Display(), command.Plugin_Path());
    if (!display.Choice().problem.Is_None()) {
        QCoreApplication answering(argc, argv);
        Install_Translations(answering, Translations_Beside_Program());
        const QString line = QCoreApplication::translate("DisplayCheck", "tessel: cannot open a display: %1")
                                 .arg(display.Choice().problem.Text());
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return 1;
    }

    QtArguments qtArguments(argc, argv, display.Choice().platform);
    QApplication app(qtArguments.Count(), qtArguments.Values());
    display.Release();
    // Before any window: a right-to-left language lays the windows out from the right.
    Install_Translations(app, Translations_Beside_Program());
    // One look on every desktop: the board's greys and the status row are laid out for it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    Tessel window;
    window.Load();
    return app.exec();
}
