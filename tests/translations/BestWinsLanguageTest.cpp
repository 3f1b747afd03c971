// tessel.dat keeps its bytes in every language: the words for no winner and for a new record are data, shown to
// the player in the player's language and written in the file's own words.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/GameState.h"
#include "core/Levels.h"
#include "dialogs/BestWins.h"
#include "dialogs/BestWinsService.h"
#include "testkit/FakeSurface.h"
#include "tests/translations/TestLanguage.h"

namespace {

// Types text as key presses carrying characters, as a keyboard layout would deliver them.
void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// What the player saw in the name boxes and what reached the file, for one run of the same actions.
struct Played {
    QStringList shown;
    QByteArray file;
};

// Plays the actions in a language: Clear Scores then OK from the menu, then a record at Intermediate kept as
// offered (OK at once), then a record at Expert under a typed name.
Played Play(const QString& language) {
    const TestLanguage speaking(language);
    QTemporaryDir folder;
    GameState state;
    Set_Start_Values(state);
    FakeSurface surface;
    QWidget window;
    BestWinsService service{state, surface, &window, folder.path()};
    service.Load_Best_Wins();
    service.Table().BestName = {"", "Ann", "Bob", "Cy"};
    service.Table().BestScore = {0, 40, 50, 60};

    Played run;
    const auto whileShown = [&](std::function<void(BestWins&)> act) {
        QTimer::singleShot(0, [&run, act] {
            auto* d = qobject_cast<BestWins*>(QApplication::activeModalWidget());
            if (d == nullptr) {
                ADD_FAILURE() << "no Best Wins dialog";
                return;
            }
            act(*d);
            for (int box = 1; box <= 3; ++box) run.shown << d->Box(box)->text();
            if (d->isVisible()) d->hide();
        });
    };
    whileShown([](BestWins& d) {
        QTest::mouseClick(d.ClearScore(), Qt::LeftButton);
        QTest::mouseClick(d.OKBut(), Qt::LeftButton);
    });
    service.mnuBest_Click();
    whileShown([](BestWins& d) { QTest::keyClick(d.Box(2), Qt::Key_Return); });
    state.Level = 2;
    service.Update_Best_Wins(45);
    whileShown([](BestWins& d) {
        d.Box(3)->selectAll();
        Type(d.Box(3), QString::fromUtf8("Zo\xc3\xab"));
        QTest::keyClick(d.Box(3), Qt::Key_Return);
    });
    state.Level = 3;
    service.Update_Best_Wins(30);

    QFile file(folder.filePath(QStringLiteral("tessel.dat")));
    if (file.open(QIODevice::ReadOnly)) run.file = file.readAll();
    return run;
}

class BestWinsInEveryLanguage : public ::testing::TestWithParam<std::string> {};

// Rule: the player sees the table's words for no winner and for a new record in the player's language, and the
// same actions write the same bytes as in English; a name the player types is written as typed.
TEST_P(BestWinsInEveryLanguage, WritesTheSameBytesAsInEnglish) {
    const Played english = Play(QStringLiteral("en"));
    ASSERT_EQ(english.file, QByteArray("\"NOBODY\"\r\n\"YOU\"\r\n\"Zo\xeb\"\r\n0\r\n45\r\n30\r\n"));
    ASSERT_EQ(english.shown, QStringList({"NOBODY", "NOBODY", "NOBODY",   // cleared
                                          "NOBODY", "YOU", "NOBODY",      // the record, kept as offered
                                          "NOBODY", "YOU", "Zo\u00eb"}));  // the record under a typed name

    const QString language = QString::fromStdString(GetParam());
    const Played translated = Play(language);
    EXPECT_EQ(translated.file, english.file);
    const TestLanguage speaking(language);
    const QString nobody = BestWins::tr("NOBODY");
    const QString you = BestWins::tr("YOU");
    EXPECT_NE(nobody, "NOBODY");
    EXPECT_NE(you, "YOU");
    EXPECT_EQ(translated.shown, QStringList({nobody, nobody, nobody, nobody, you, nobody, nobody, you, "Zo\u00eb"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, BestWinsInEveryLanguage, ::testing::ValuesIn(Translated_Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
