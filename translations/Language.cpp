#include "translations/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt turns a window's layout right to left when the application's translation says "RTL" here (Qt's own
// QGuiApplication::tr lookup, which falls back to this entry without its comment).
//: Qt's layout direction: LTR for a language written left to right, RTL for one written right to left.
[[maybe_unused]] constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

constexpr const char* kBuiltIn = ":/i18n";

// A translator made as the application's child, so that it lives as long as the application; kept only if the
// file loads.
QTranslator* Loaded(QCoreApplication& app, const QString& file) {
    if (!QFileInfo::exists(file)) return nullptr;
    auto* translator = new QTranslator(&app);
    if (translator->load(file)) return translator;
    delete translator;
    return nullptr;
}

// Whether the user's messages follow the C locale: the first set of LC_ALL, LC_MESSAGES and LANG is C or POSIX.
// A program then speaks English whatever LANGUAGE says, as gettext has every Linux program do.
bool Messages_In_C_Locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) return value == "C" || value == "POSIX";
    }
    return false;
}

}  // namespace

QString Install_Translations(QCoreApplication& app, const QString& besideFolder) {
    QTranslator* game = nullptr;
    QString found;
    bool builtIn = false;
    const QStringList languages = Messages_In_C_Locale() ? QStringList() : QLocale::system().uiLanguages();
    for (const QString& wanted : languages) {
        // "de-Latn-AT", "de_Latn", "de": the user's own form of a language first, then ever more general.
        for (QString name = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_')); !name.isEmpty() && !game;) {
            const QString file = QStringLiteral("tessel_%1.qm").arg(name);
            if ((game = Loaded(app, QStringLiteral("%1/%2").arg(QLatin1String(kBuiltIn), file)))) {
                builtIn = true;
            } else if (!besideFolder.isEmpty()) {
                game = Loaded(app, QDir(besideFolder).filePath(file));
            }
            if (game) found = name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            name.truncate(cut < 0 ? 0 : cut);
        }
        if (game) break;
    }
    if (!game) {
        // English needs its translation too: it holds the English plural forms ("1 set", "2 sets").
        found = QStringLiteral("en");
        builtIn = true;
        game = Loaded(app, QStringLiteral("%1/tessel_en.qm").arg(QLatin1String(kBuiltIn)));
    }

    // Qt's own texts in the game's language, only for the languages the program ships: a pseudo-language has
    // none, and Qt's Arabic would be wrong beside ar_XB's bracketed English.
    if (builtIn) {
        auto* qt = new QTranslator(&app);
        if (qt->load(QLocale(found), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
    }
    // Installed last, so it is asked first.
    if (game) QCoreApplication::installTranslator(game);
    return found;
}

QString Translations_Beside_Program() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
}
