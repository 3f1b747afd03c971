// What the command line asks of Tessel: to play, or to answer (help, version, a mistake) without opening a window.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class CommandLine {
public:
    // Reads the arguments, the program's name first; needs no application object and no display.
    explicit CommandLine(const QStringList& arguments);

    // False after --help, --version or a mistake: then Answer() is all there is to do.
    bool Plays() const { return plays_; }
    // Prints the help or the version on standard output, or the mistake and the help on standard error.
    // Returns the exit status: 0, or 2 after a mistake. Needs an application object, whose arguments
    // name the program in the usage line.
    int Answer() const;

    // The toolkit's own -platform, -display and -platformpluginpath, which the display check reads; empty when
    // not given.
    QString Platform() const { return platform_; }
    QString Display() const { return display_; }
    QString Plugin_Path() const { return pluginPath_; }

private:
    QCommandLineParser parser_;
    QString mistake_;
    QString platform_;
    QString display_;
    QString pluginPath_;
    bool plays_ = false;
};
