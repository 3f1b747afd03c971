// The Best Wins window on the offscreen platform: its boxes and keys, its lifetime, its drawing and where its file lives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>

#include "core/DialogTag.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "dialogs/BestWins.h"
#include "dialogs/BestWinsNameValidator.h"
#include "dialogs/BestWinsService.h"
#include "look/Geometry.h"
#include "records/BestWinsDiskFile.h"
#include "testkit/FakeSurface.h"

namespace {

// Types text as key presses carrying characters, as a keyboard layout would deliver them, accents included.
void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A main window stand-in with its Best Wins service, its file in a folder of its own holding a table.
struct BestWinsWindowFixture : ::testing::Test {
    BestWinsWindowFixture() {
        Set_Start_Values(state);
        QFile f(folder.filePath(QStringLiteral("tessel.dat")));
        if (f.open(QIODevice::WriteOnly)) f.write("\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n40\r\n50\r\n60\r\n");
        f.close();
        service.Load_Best_Wins();
    }

    // Runs act on the dialog once it is shown modally by whatever the test calls next.
    void While_Shown(std::function<void(BestWins&)> act) {
        QTimer::singleShot(0, [this, act] {
            auto* d = qobject_cast<BestWins*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "no Best Wins dialog is shown";
                return;
            }
            act(*d);
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog is still shown after the test's actions";
                d->hide();
            }
        });
    }

    void End_Game(int level, int pct) {
        state.Level = static_cast<std::uint8_t>(level);
        service.Update_Best_Wins(pct);
    }

    QList<BestWins*> Dialogs() const { return window.findChildren<BestWins*>(); }

    QByteArray File_Bytes() const {
        QFile f(folder.filePath(QStringLiteral("tessel.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QPoint Load_Position() const {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return {screen.left() + static_cast<int>(std::nearbyint(screen.width() / 3.0)),
                screen.top() + static_cast<int>(std::nearbyint(screen.height() / 3.0))};
    }

    QTemporaryDir folder;
    GameState state;
    FakeSurface surface;
    QWidget window;
    BestWinsService service{state, surface, &window, folder.path()};
};

// Rule: in the record dialog only the level's name box can be edited; it starts with "YOU", takes at
// most 25 characters and refuses the double quote and what Windows-1252 cannot hold; Enter presses OK.
TEST_F(BestWinsWindowFixture, RecordDialogTakesAValidNameAndEnterPressesOK) {
    While_Shown([](BestWins& d) {
        for (int box = 1; box <= 6; ++box) {
            const bool editable = box == 2;
            EXPECT_EQ(d.Box(box)->isEnabled(), editable) << "box " << box;
            EXPECT_EQ(d.Box(box)->isReadOnly(), !editable) << "box " << box;
        }
        QLineEdit* name = d.Box(2);
        EXPECT_EQ(name->text(), "YOU");
        EXPECT_EQ(d.Box(5)->text(), "77");
        EXPECT_EQ(d.focusWidget(), name);
        name->selectAll();
        Type(name, QString::fromUtf8("Zo\xc3\xab \"Ann\" \xce\xa9 \xe2\x82\xac"));
        EXPECT_EQ(name->text(), QString::fromUtf8("Zo\xc3\xab Ann  \xe2\x82\xac"));
        Type(name, QString(40, QLatin1Char('x')));
        EXPECT_EQ(name->text().size(), 25);
        QTest::keyClick(name, Qt::Key_Return);
    });
    End_Game(2, 77);
    const std::string typed = "Zo\xc3\xab Ann  \xe2\x82\xac" + std::string(15, 'x');
    EXPECT_EQ(service.Table().BestName[2], typed);
    EXPECT_EQ(service.Table().BestScore[2], 77);
    EXPECT_EQ(File_Bytes(), QByteArray("\"Ann\"\r\n\"Zo\xeb" " Ann  \x80xxxxxxxxxxxxxxx\"\r\n\"Cy\"\r\n40\r\n77\r\n60\r\n"));
}

// Rule: Enter at once stores "YOU"; Escape answers nothing.
TEST_F(BestWinsWindowFixture, EnterAtOnceStoresYOUAndEscapeDoesNothing) {
    While_Shown([](BestWins& d) {
        QTest::keyClick(d.Box(1), Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Tag(), DialogTag::None);
        QTest::keyClick(d.Box(1), Qt::Key_Enter);
    });
    End_Game(1, 41);
    EXPECT_EQ(service.Table().BestName[1], "YOU");
    EXPECT_EQ(service.Table().BestScore[1], 41);
}

// Rule: a name of any length from a hand-edited file is shown whole and written back whole when the
// record dialog of another level ends with OK; the typing cap stays at 25.
TEST_F(BestWinsWindowFixture, LongNameFromTheFileSurvivesTheRecordDialog) {
    const std::string longName(40000, 'L');  // beyond the 32767 a text box takes by default
    {
        QFile f(folder.filePath(QStringLiteral("tessel.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString("\"" + longName + "\"\r\n\"Bob\"\r\n\"Cy\"\r\n40\r\n50\r\n60\r\n"));
    }
    service.Load_Best_Wins();
    ASSERT_EQ(service.Table().BestName[1], longName);
    While_Shown([&](BestWins& d) {
        EXPECT_EQ(d.Box(1)->text().size(), 40000);
        QLineEdit* name = d.Box(2);
        name->selectAll();
        Type(name, QString(40, QLatin1Char('x')));
        EXPECT_EQ(name->text().size(), 25);
        QTest::keyClick(name, Qt::Key_Return);
    });
    End_Game(2, 77);
    EXPECT_EQ(service.Table().BestName[1], longName);
    EXPECT_EQ(File_Bytes(), QByteArray::fromStdString("\"" + longName + "\"\r\n\"" + std::string(25, 'x') +
                                                      "\"\r\n\"Cy\"\r\n40\r\n77\r\n60\r\n"));
}

// Rule: a hidden dialog keeps its Tag, boxes, states and position; the close box destroys it, and the
// next touch meets a new one with the Tag None, empty boxes, editable names and its Load position.
TEST_F(BestWinsWindowFixture, HiddenDialogKeepsEverythingAndTheCloseBoxStartsAfresh) {
    const QPoint moved = Load_Position() + QPoint(37, -21);
    While_Shown([&](BestWins& d) {
        EXPECT_EQ(d.pos(), Load_Position());
        d.move(moved);
        QTest::mouseClick(d.OKBut(), Qt::LeftButton);
    });
    service.mnuBest_Click();
    ASSERT_EQ(Dialogs().size(), 1);
    BestWins* kept = Dialogs().front();
    EXPECT_FALSE(kept->isVisible());
    EXPECT_EQ(kept->Tag(), DialogTag::OK);
    EXPECT_EQ(kept->Text(2), "Bob");
    EXPECT_EQ(kept->Text(6), "60");
    for (int box = 1; box <= 6; ++box) EXPECT_FALSE(kept->Box(box)->isEnabled()) << "box " << box;
    EXPECT_EQ(kept->pos(), moved);

    // A record at level 3, closed with the close box: the result is not entered.
    While_Shown([&](BestWins& d) {
        EXPECT_EQ(&d, kept);
        EXPECT_EQ(d.pos(), moved);
        d.close();
    });
    End_Game(3, 99);
    EXPECT_EQ(service.Table().BestName[3], "Cy");
    EXPECT_EQ(service.Table().BestScore[3], 60);
    EXPECT_EQ(File_Bytes(), QByteArray("\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n40\r\n50\r\n60\r\n"));

    ASSERT_EQ(Dialogs().size(), 1);
    BestWins* fresh = Dialogs().front();
    EXPECT_EQ(fresh->Tag(), DialogTag::None);
    for (int box = 1; box <= 6; ++box) {
        EXPECT_EQ(fresh->Text(box), "") << "box " << box;
        EXPECT_EQ(fresh->Box(box)->isEnabled(), box <= 3) << "box " << box;
    }
    While_Shown([&](BestWins& d) {
        EXPECT_EQ(d.pos(), Load_Position());
        QTest::mouseClick(d.DnCare(), Qt::LeftButton);
    });
    service.mnuBest_Click();
}

// Rule: Clear Scores from the menu shows NOBODY and 0 in locked boxes, and OK then clears the table and writes it.
TEST_F(BestWinsWindowFixture, ClearScoresThenOKFromTheMenuClearsAndWrites) {
    While_Shown([](BestWins& d) {
        QTest::mouseClick(d.ClearScore(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        for (int box = 1; box <= 6; ++box) {
            EXPECT_EQ(d.Text(box), box <= 3 ? "NOBODY" : "0");
            EXPECT_FALSE(d.Box(box)->isEnabled());
            EXPECT_TRUE(d.Box(box)->isReadOnly());
        }
        QTest::mouseClick(d.OKBut(), Qt::LeftButton);
    });
    service.mnuBest_Click();
    EXPECT_EQ(service.Table().BestName[2], "NOBODY");
    EXPECT_EQ(service.Table().BestScore[3], 0);
    EXPECT_EQ(File_Bytes().size(), 39);
}

// Rule: the window is drawn to its twip layout at 15 twips per pixel.
TEST(BestWinsWindow, DrawnToItsTwipLayout) {
    BestWins d;
    EXPECT_EQ(d.size(), QSize(407, 146));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(d.windowTitle(), "Best Wins");
    struct Place {
        const char* name;
        QRect twips;  // in the window, or for the rows in the frame
    };
    const Place places[] = {
        {"Heading", {120, 0, 2775, 315}},         {"Frame", {60, 300, 5955, 1275}},
        {"Row1Label", {180, 240, 855, 255}},      {"Text1", {1320, 240, 3135, 255}},
        {"Row1With", {4620, 240, 375, 255}},      {"Text4", {5040, 240, 375, 195}},
        {"Row1Percent", {5520, 240, 255, 255}},   {"Row2Label", {180, 540, 975, 315}},
        {"Text2", {1320, 540, 3135, 255}},        {"Row2With", {4620, 540, 375, 255}},
        {"Text5", {5040, 540, 375, 195}},         {"Row2Percent", {5520, 540, 255, 195}},
        {"Row3Label", {180, 840, 555, 255}},      {"Text3", {1320, 840, 3135, 255}},
        {"Row3With", {4620, 840, 315, 255}},      {"Text6", {5040, 840, 375, 195}},
        {"Row3Percent", {5520, 840, 195, 255}},   {"OKBut", {60, 1680, 1635, 375}},
        {"DnCare", {1800, 1680, 2475, 375}},      {"ClearScore", {4380, 1680, 1635, 375}},
    };
    for (const Place& p : places) {
        auto* w = d.findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr) << p.name;
        const QRect& t = p.twips;
        EXPECT_EQ(w->geometry(), Twips_Rect(t.x(), t.y(), t.width(), t.height())) << p.name;
    }
    for (int box = 1; box <= 6; ++box) {
        EXPECT_FALSE(d.Box(box)->hasFrame());
        EXPECT_EQ(d.Box(box)->palette().color(QPalette::Base), QColor(192, 192, 192));
    }
}

// Rule: every fixed text, and the widest percentage, fits its box whole.
TEST(BestWinsWindow, EveryFixedTextFitsItsBox) {
    BestWins d;
    for (const QLabel* label : d.findChildren<QLabel*>()) {
        const QFontMetrics m(label->font());
        EXPECT_LE(m.horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
        EXPECT_LE(m.height(), label->height()) << label->text().toStdString();
    }
    for (const QPushButton* button : d.findChildren<QPushButton*>()) {
        const QFontMetrics m(button->font());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        EXPECT_LE(m.horizontalAdvance(button->text()) + margin, button->width()) << button->text().toStdString();
        EXPECT_LE(m.height(), button->height()) << button->text().toStdString();
    }
    for (int box = 4; box <= 6; ++box) {
        const QLineEdit* score = d.Box(box);
        const QFontMetrics m(score->font());
        // A frameless line edit keeps 2 pixels each side and 1 above and below for itself.
        EXPECT_LE(m.horizontalAdvance(QStringLiteral("100")) + 4, score->width());
        EXPECT_LE(m.height(), score->height() - 2);
    }
}

// Rule: a name box takes up to 25 characters that tessel.dat can hold and read back whole.
TEST(BestWinsNameBox, RefusesWhatTheFileCannotHold) {
    struct Case {
        QString text;
        bool taken;
    };
    const Case cases[] = {
        {"", true},
        {"YOU", true},
        {"Smith, John", true},
        {QString(25, QLatin1Char('W')), true},
        {QString(26, QLatin1Char('W')), false},
        {QString::fromUtf8("Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m"), true},
        {QString::fromUtf8("\xe2\x82\xac \xc5\x92 \xe2\x80\x9cq\xe2\x80\x9d"), true},  // beyond Latin-1, in the code page
        {"Ann \"Lee\"", false},
        {QString::fromUtf8("\xce\xa9mega"), false},    // Greek
        {QString::fromUtf8("\xf0\x9f\x83\x8f"), false},  // a playing card, beyond 16 bits
        {"tab\there", false},
        {"line\nend", false},
        {QString(QChar(0x0081)), false},
    };
    BestWinsNameValidator validator;
    for (const Case& c : cases) {
        QString text = c.text;
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos) == QValidator::Acceptable, c.taken) << c.text.toStdString();
    }
}

// Rule: the file lives beside the program when that folder can be written, else in the user's data folder.
TEST(BestWinsFolder, ProgramFolderWhenWritableElseTheDataFolder) {
    QTemporaryDir root;
    const std::filesystem::path program = QFile::encodeName(root.filePath("bin")).toStdString();
    const std::filesystem::path data = QFile::encodeName(root.filePath("data/Tessel")).toStdString();
    QDir().mkpath(root.filePath("bin"));
    EXPECT_EQ(Best_Wins_Place(program, data).file, program / "tessel.dat");
    EXPECT_FALSE(std::filesystem::exists(data));

    const std::filesystem::path missing = QFile::encodeName(root.filePath("no-such-program-folder")).toStdString();
    EXPECT_EQ(Best_Wins_Place(missing, data).file, data / "tessel.dat");
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

// Rule: the service reads and writes tessel.dat in the folder it was given, and creates none at startup.
TEST(BestWinsServiceFile, ReadsAndWritesInItsFolder) {
    QTemporaryDir folder;
    GameState state;
    Set_Start_Values(state);
    FakeSurface surface;
    {
        BestWinsService service(state, surface, nullptr, folder.path());
        service.Load_Best_Wins();
        EXPECT_EQ(service.Folder(), folder.path());
        EXPECT_EQ(service.Table().BestName[1], "NOBODY");
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("tessel.dat")));
        state.Level = 1;
        service.Update_Best_Wins(0);  // no record: the file is written all the same
    }
    QFile f(folder.filePath("tessel.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"NOBODY\"\r\n\"NOBODY\"\r\n\"NOBODY\"\r\n0\r\n0\r\n0\r\n"));
    f.close();

    QFile::remove(f.fileName());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"Zo\xeb\"\r\n\"Bob\"\r\n\"Cy\"\r\n1\r\n2\r\n3\r\n");
    f.close();
    BestWinsService again(state, surface, nullptr, folder.path());
    again.Load_Best_Wins();
    EXPECT_EQ(again.Table().BestName[1], "Zo\xc3\xab");
    EXPECT_EQ(again.Table().BestScore[3], 3);
}

}  // namespace
