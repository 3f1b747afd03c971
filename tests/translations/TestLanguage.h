// A language for the test running now: its translation installed for the test, and taken away at its end.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTranslator>
#include <string>
#include <vector>

#include "tests/translations/ShippedLanguages.h"

// The shipped languages but English, then the pseudo-languages: every language a window is tried in.
inline std::vector<std::string> Translated_Languages() {
    std::vector<std::string> languages;
    for (const std::string& language : Shipped_Languages()) {
        if (language != "en") languages.push_back(language);
    }
    languages.push_back("en_XA");
    languages.push_back("ar_XB");
    return languages;
}

class TestLanguage {
public:
    // A shipped language ("de", or "en" with its plural forms) from the program's resources, or a pseudo-language
    // ("en_XA", "ar_XB") from the build's folder beside the program.
    explicit TestLanguage(const QString& language) {
        QString file = QStringLiteral(":/i18n/tessel_%1.qm").arg(language);
        if (!QFileInfo::exists(file)) file = QDir(QStringLiteral(TESSEL_PSEUDO_TRANSLATIONS)).filePath(
                                           QStringLiteral("tessel_%1.qm").arg(language));
        loaded_ = translator_.load(file) && QCoreApplication::installTranslator(&translator_);
        EXPECT_TRUE(loaded_) << "no translation " << file.toStdString();
    }
    // Removing the translator sets the layout direction back to left to right.
    ~TestLanguage() {
        if (loaded_) QCoreApplication::removeTranslator(&translator_);
    }
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

private:
    QTranslator translator_;
    bool loaded_ = false;
};
