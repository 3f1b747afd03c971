#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCoreApplication>

#include <cstdio>

namespace {

// The options every Qt program takes and the application object removes before the game sees its
// arguments: they are accepted here, kept out of the help, and left to Qt. Qt reads them with one dash or two
// and their value as the next word; only the style options may also join it with "=".
struct QtOption {
    const char* name;
    bool takesValue;
    bool joinsValue;
};
const QtOption kQtOptions[] = {
    {"platform", true, false},     {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false},       {"qwindowgeometry", true, false},    {"geometry", true, false},
    {"qwindowtitle", true, false}, {"title", true, false},              {"qwindowicon", true, false},
    {"icon", true, false},         {"session", true, false},            {"display", true, false},
    {"name", true, false},         {"style", true, true},               {"stylesheet", true, true},
    {"reverse", false, false},     {"widgetcount", false, false},       {"sync", false, false},
};

// "-platform=xcb" is no Qt option: Qt would leave it alone, and the game would start on another platform than
// the one it was asked for. Returns such an argument without its dashes, or empty.
QString Joined_Value_Qt_Ignores(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        if (!argument.startsWith(QLatin1Char('-'))) continue;
        const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals < 0) continue;
        for (const QtOption& option : kQtOptions) {
            if (option.takesValue && !option.joinsValue && word.left(equals) == QLatin1String(option.name)) return word;
        }
    }
    return {};
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

void CommandLine::Describe(QCommandLineParser& parser) {
    // Qt's options are single words after one dash (-platform, -style), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(tr("Tessel, a card game of concentration for one player against the computer."));
    // No --help-all: the toolkit's options it would list are those of a program without windows.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        tr("Displays help on commandline options.")));
    parser.addVersionOption();
    for (const QtOption& option : kQtOptions) {
        QCommandLineOption quiet(QLatin1String(option.name), QString(),
                                 option.takesValue ? QStringLiteral("value") : QString());
        quiet.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(quiet);
    }
}

QString CommandLine::Parse(QCommandLineParser& parser, const QStringList& arguments) {
    if (const QString ignored = Joined_Value_Qt_Ignores(arguments); !ignored.isEmpty()) {
        //: %1 is the option as given, without its dashes.
        return tr("Unknown option '%1'.").arg(ignored);
    }
    if (!parser.parse(arguments)) {
        // An unknown option in the game's words, whose quotes are the language's own (Qt's translations quote
        // otherwise); any other mistake Qt's parser words, in Qt's translation.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) return tr("Unknown option '%1'.").arg(unknown.constFirst());
        return parser.errorText();
    }
    if (!parser.positionalArguments().isEmpty()) {
        return tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    }
    return {};
}

CommandLine::CommandLine(const QStringList& arguments) : arguments_(arguments) {
    Describe(parser_);
    mistake_ = Parse(parser_, arguments_);
    if (!mistake_.isEmpty()) return;
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("version"))) return;
    platform_ = parser_.value(QStringLiteral("platform"));
    display_ = parser_.value(QStringLiteral("display"));
    pluginPath_ = parser_.value(QStringLiteral("platformpluginpath"));
    plays_ = true;
}

int CommandLine::Answer() const {
    // Read again now that the user's language is installed: the first reading came before any translator.
    QCommandLineParser parser;
    Describe(parser);
    const QString mistake = Parse(parser, arguments_);
    if (!mistake.isEmpty()) {
        Print(stderr, QStringLiteral("%1: %2\n\n%3").arg(QCoreApplication::applicationName(), mistake, parser.helpText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText());
    } else {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
    }
    return 0;
}
