// The languages the program ships, English first ("en", "de", ...), as the build lists them (TESSEL_LANGUAGES,
// from translations/CMakeLists.txt, joined with |).
#pragma once

#include <QString>
#include <string>
#include <vector>

inline std::vector<std::string> Shipped_Languages() {
    std::vector<std::string> languages;
    for (const QString& language : QStringLiteral(TESSEL_LANGUAGES).split(QLatin1Char('|'))) {
        languages.push_back(language.toStdString());
    }
    return languages;
}
