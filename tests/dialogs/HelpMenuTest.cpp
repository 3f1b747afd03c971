// The Help menu's windows: their texts word for word, their looks, and when the menu shows them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "core/GameState.h"
#include "core/Levels.h"
#include "dialogs/HelpMenu.h"
#include "look/Geometry.h"
#include "tests/dialogs/ModalSteps.h"
#include "testkit/BusyStates.h"
#include "testkit/FakeSurface.h"

namespace {

// Gives the first label whose top-left corner, in pixels, equals the twip position passed through
// Twips; nullptr when none stands there, which the callers turn into a fatal assertion.
QLabel* Label_At(QWidget& window, int leftTwips, int topTwips) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->pos() == QPoint(Twips(leftTwips), Twips(topTwips))) return label;
    }
    return nullptr;
}

// Rule: the help page shows its texts word for word, odd wording, numbers and blanks included, bold and blue
// where marked, every label on the page's light yellow; then a section on playing with the keyboard, and OK
// below it all.
TEST(HelpPage, ShowsItsTextsWordForWord) {
    // One expected label: its place in twips, its exact text, and whether it is bold and whether
    // it is blue.
    struct Text {
        int left, top;
        QString text;
        bool bold, blue;
    };
    // Compared with EXPECT_EQ, so every blank counts: the label at 3000 must hold exactly 76
    // blanks between its two sentences, and trailing blanks stay.
    const std::vector<Text> texts{
        {60, 180, "To play Tessel:", true, false},
        {180, 480,
         "The Tessel game area consist of the playing field, two counters (one for you and the other for your PC) "
         "which count uncovered couples respectively. ",
         false, false},
        {180, 960,
         "To uncover a square, use the left mouse button to click it. An uncovered square covers by itself after a "
         "certain time (the Flip Time).",
         false, false},
        {60, 1680, "Note", true, false},
        {180, 1980, "The aim of the game is to uncover as much as many couples.", false, false},
        {60, 2700, "On the Game menu, you can click:", true, false},
        {180, 3000,
         "New, to restart a game." + QString(76, ' ') +
             "Flip Time, to select how long the Tessel square will remain uncovered. ",
         false, false},
        {180, 3480,
         "Beginners, to choose beginner modus with 2 equals, 32 couples and a PC Think Depth of 5.     Intermediate, "
         "to choose the intermediate modus with 5 equals, 45 couples and a PC Think Depth of 5. Expert, to choose "
         "the expert modus with 8 equals, 50 couples and a PC Think Depth of 5.",
         false, false},
        {180, 4140,
         "Custom, to create your own playing field with equals from 2 and 10, couples from 10 and 50 and PC Think "
         "Depth from 2 to maximum number of couples.",
         false, false},
        {180, 4740, "The PC Think Depth is number of moves the PC will remember.", false, false},
        {60, 5340, "NOTE", true, true},
        {180, 5580,
         "Playing fields bigger than the one of expert modus have to be played in display resolution modus at least "
         "of 800x600.",
         false, true},
        {60, 6360, "Playing with the keyboard:", true, false},
        {180, 6660,
         "The arrow keys move the focused cell on the board; Home and End go to the first and the last cell of its "
         "row, Page Up and Page Down to the first and the last cell of its column. Space or Enter turns the focused "
         "card, as a click on it would.",
         false, false},
        {180, 7320, "F2 starts a new game. Alt+G and Alt+H open the Game and Help menus; Escape closes Help and About.",
         false, false},
        {180, 7800,
         "Keys pressed while cards are shown or the computer plays are handled when the game is ready, as clicks are.",
         false, false},
        {180, 8280,
         "Ctrl+plus and Ctrl+minus make the cards larger and smaller, Ctrl+0 gives them their actual size, and F11 "
         "shows the game full screen; Alt+V opens the View menu that holds them.",
         false, false},
        {180, 8760, "S says the score: your sets and mine.", false, false},
    };
    Help help;
    EXPECT_EQ(help.windowTitle(), "Help for Tessel");
    EXPECT_EQ(help.size(), QSize(Twips(7605), Twips(9450)));
    // With every listed position found below, an equal count means the page has no label beyond
    // those listed.
    EXPECT_EQ(help.findChildren<QLabel*>().size(), texts.size());
    const QColor yellow(255, 255, 192);
    EXPECT_EQ(help.palette().color(QPalette::Window), yellow);
    for (const Text& t : texts) {
        // The first 30 characters are enough to tell which paragraph a failure belongs to.
        SCOPED_TRACE(t.text.left(30).toStdString());
        QLabel* label = Label_At(help, t.left, t.top);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), t.text);
        EXPECT_EQ(label->font().bold(), t.bold);
        // Blue means pure blue (0, 0, 255); every other label must be plain black.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), t.blue ? QColor(0, 0, 255) : QColor(Qt::black));
        EXPECT_EQ(label->palette().color(QPalette::Window), yellow);
        EXPECT_TRUE(label->autoFillBackground());
        // Checks the rendered pixels as well as the palette: a label whose background is set but
        // never painted would show another colour in its bottom-right corner.
        EXPECT_EQ(label->grab().toImage().pixelColor(label->width() - 1, label->height() - 1), yellow);
    }
    EXPECT_EQ(help.OKBut().text(), "OK");
    EXPECT_EQ(help.OKBut().geometry(), Twips_Rect(5520, 8775, 1455, 375));
}

// Rule: a screen reader hears each paragraph of the help page as its words, without the run of blanks that
// places its second sentence on the page.
TEST(HelpPage, ParagraphsReadWithoutTheirRunsOfBlanks) {
    Help help;
    for (QLabel* label : help.findChildren<QLabel*>()) {
        // simplified() trims both ends and turns each run of whitespace into one blank, so the
        // name must not carry the layout blanks.
        const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        SCOPED_TRACE(name.left(30).toStdString());
        EXPECT_EQ(name, label->text().simplified());
    }
    // The one label whose run of 76 blanks lays out two menu items; the literal below spells out
    // the result: one blank between them and no trailing blank.
    QLabel* twoItems = Label_At(help, 180, 3000);
    ASSERT_NE(twoItems, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(twoItems)->text(QAccessible::Name),
              "New, to restart a game. Flip Time, to select how long the Tessel square will remain uncovered.");
}

// Rule: About shows the program icon on grey, unscaled, then the name and version on two lines, and a default OK.
TEST(AboutWindow, ShowsIconNameAndVersion) {
    AboutBox about;
    EXPECT_EQ(about.windowTitle(), "About Tessel");
    EXPECT_EQ(about.size(), QSize(Twips(5385), Twips(3345)));
    QLabel* name = Label_At(about, 1020, 180);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Tessel\nVersion 1.0");
    EXPECT_TRUE(about.OKBut().isDefault());
    EXPECT_EQ(about.OKBut().text(), "OK");

    // ASSERT stops the test here if the resource is missing, so the pixel comparison below never
    // runs against an empty image.
    const QPixmap icon(":/icon/tessel-32.png");
    ASSERT_FALSE(icon.isNull()) << "the program icon is built in";
    EXPECT_FALSE(about.Icon().isHidden());
    // Width and height are 32 pixels, not twips: the icon keeps its own size while its place is
    // given in twips.
    EXPECT_EQ(about.Icon().geometry(), QRect(Twips(180), Twips(180), 32, 32));
    // Comparing QImages compares pixels, so any scaling or recolouring of the icon fails here.
    EXPECT_EQ(about.Icon().pixmap().toImage(), icon.toImage());
    EXPECT_EQ(about.Icon().palette().color(QPalette::Window), QColor(192, 192, 192));
}

struct HelpMenuFixture : ::testing::Test {
    // Each test gets fresh start values before any menu item is clicked.
    HelpMenuFixture() { Set_Start_Values(state); }
    GameState state;
    FakeSurface surface;
    HelpMenu menu;
};

// Rule: Help Topics and About Tessel show their windows modally and return once OK hides them.
TEST_F(HelpMenuFixture, ItemsShowTheirWindowsModally) {
    // Steps run in the order the dialogs show: Help first, then About. Each click call below
    // returns only after its step has pressed OK inside the dialog's own event loop.
    ModalSteps steps;
    steps
        .Then([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Help for Tessel");
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            // A reference dynamic_cast throws if the dialog has another type, which ends the test
            // rather than clicking the wrong button.
            dynamic_cast<Help&>(d).OKBut().click();
        })
        .Then([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "About Tessel");
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            dynamic_cast<AboutBox&>(d).OKBut().click();
        });
    menu.mnuHelp_Click(state, surface);
    menu.mnuAbout_Click(state, surface);
    // Each dialog window counts once when it shows, so 2 means each item opened its window exactly
    // once.
    EXPECT_EQ(steps.showings, 2);
    EXPECT_TRUE(surface.calls.empty()) << "the windows touch no game state";
}

// Rule: while the computer plays, the window is laid out or the user's turn closes, the items do nothing.
TEST_F(HelpMenuFixture, ItemsDoNothingWhileBusy) {
    // Each busy state is applied in turn to the same fixture state and surface, and both items are
    // tried in each.
    for (const BusyState& busy : kBusyStates) {
        SCOPED_TRACE(busy.what);
        Make_Busy(busy, state, surface);
        // No steps are scripted, so any dialog that shows is reported as unexpected and hidden
        // again, and the count below fails.
        ModalSteps noneExpected;
        menu.mnuHelp_Click(state, surface);
        menu.mnuAbout_Click(state, surface);
        EXPECT_EQ(noneExpected.showings, 0);
        // Both items must also leave their windows uncreated, not merely unshown.
        EXPECT_EQ(menu.Help_Window().Existing(), nullptr);
        EXPECT_EQ(menu.About_Window().Existing(), nullptr);
    }
}

}  // namespace
