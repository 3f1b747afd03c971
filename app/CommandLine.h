// What the command line asks of Tessel: to play, or to answer (help, version, a mistake) without opening a window.
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Reads the arguments, the program's name first; needs no application object and no display.
    explicit CommandLine(const QStringList& arguments);

    // False after --help, --version or a mistake: then Answer() is all there is to do.
    bool Plays() const { return plays_; }
    // Prints the help or the version on standard output, or the mistake and the help on standard error, in the
    // language of the translators installed now (the arguments are read again for it). Returns the exit status:
    // 0, or 2 after a mistake. Needs an application object, whose arguments name the program in the usage line.
    int Answer() const;

    // The toolkit's own -platform, -display and -platformpluginpath, which the display check reads; empty when
    // not given.
    QString Platform() const { return platform_; }
    QString Display() const { return display_; }
    QString Plugin_Path() const { return pluginPath_; }

private:
    // The description and the options, in the language installed now.
    static void Describe(QCommandLineParser& parser);
    // Reads the arguments; the mistake in them, in the language installed now, or empty.
    static QString Parse(QCommandLineParser& parser, const QStringList& arguments);

    QStringList arguments_;
    QCommandLineParser parser_;
    QString mistake_;
    QString platform_;
    QString display_;
    QString pluginPath_;
    bool plays_ = false;
};
