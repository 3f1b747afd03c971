// Which language Tessel speaks: the player's, as the desktop names it, through Qt's translators.
#pragma once

#include <QString>

class QCoreApplication;

// Installs the game's translation for the first of the user's languages it has (QLocale::system().uiLanguages(),
// which Qt reads from LANGUAGE, LC_ALL, LC_MESSAGES and LANG), and Qt's own translation of the same language
// (its standard buttons, a text box's menu, the command line's "Usage:") from Qt's translations folder when
// installed; English when none of the user's languages is there.
// A language is looked for as the user names it ("de_AT") and then ever shorter ("de"), first among the languages
// built into the program, then in besideFolder as tessel_<language>.qm. A build tree keeps its pseudo-languages
// there (en_XA, ar_XB): they are never built into the program, and a language found there gets no Qt translation.
// Returns the language found ("de", "en_XA"), or "en". Call before any window is made: a right-to-left language
// sets the application's layout direction as its translation is installed.
QString Install_Translations(QCoreApplication& app, const QString& besideFolder);

// The folder beside the program that Install_Translations searches: <program's folder>/translations.
QString Translations_Beside_Program();
