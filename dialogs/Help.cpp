#include "dialogs/Help.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "dialogs/ScoreKey.h"
#include "look/FitToTexts.h"
#include "look/Geometry.h"

namespace {

const QColor kLightYellow(255, 255, 192);
const QColor kBlue(0, 0, 255);

enum class Style { Plain, Bold, BoldBlue, Blue };

struct HelpLabel {
    int left, top, width, height;
    QString text;
    Style style;
};

// The page's texts stand as they were written, numbers and wording included, and are translated whole.
// A label of 435 twips holds two lines, one of 615 three.
std::vector<HelpLabel> Help_Labels() {
    return {
        {60, 180, 1455, 255, Help::tr("To play Tessel:"), Style::Bold},
        {180, 480, 7335, 435,
         Help::tr("The Tessel game area consist of the playing field, two counters (one for you and the other for "
                  "your PC) which count uncovered couples respectively. "),
         Style::Plain},
        {180, 960, 7275, 435,
         Help::tr("To uncover a square, use the left mouse button to click it. An uncovered square covers by itself "
                  "after a certain time (the Flip Time)."),
         Style::Plain},
        {60, 1680, 435, 255, Help::tr("Note"), Style::Bold},
        {180, 1980, 4575, 315, Help::tr("The aim of the game is to uncover as much as many couples."), Style::Plain},
        {60, 2700, 3015, 255, Help::tr("On the Game menu, you can click:"), Style::Bold},
        // The run of 76 blanks pushes the second sentence onto the second line.
        {180, 3000, 5055, 435,
         //: Two items of the Game menu, each on a line of its own: the 76 blanks push the second onto the second
         //: line in English. Write a line break between the two sentences instead of the blanks.
         Help::tr("New, to restart a game.                                                                            "
                  "Flip Time, to select how long the Tessel square will remain uncovered. "),
         Style::Plain},
        {180, 3480, 7215, 615,
         //: Three items of the Game menu, each on a line of its own: write a line break between them (the five
         //: blanks and the label's width make the lines in English).
         Help::tr("Beginners, to choose beginner modus with 2 equals, 32 couples and a PC Think Depth of 5.     "
                  "Intermediate, to choose the intermediate modus with 5 equals, 45 couples and a PC Think Depth of "
                  "5. Expert, to choose the expert modus with 8 equals, 50 couples and a PC Think Depth of 5."),
         Style::Plain},
        {180, 4140, 7035, 435,
         Help::tr("Custom, to create your own playing field with equals from 2 and 10, couples from 10 and 50 and PC "
                  "Think Depth from 2 to maximum number of couples."),
         Style::Plain},
        {180, 4740, 4515, 255, Help::tr("The PC Think Depth is number of moves the PC will remember."), Style::Plain},
        {60, 5340, 615, 195, Help::tr("NOTE"), Style::BoldBlue},
        {180, 5580, 4095, 435,
         Help::tr("Playing fields bigger than the one of expert modus have to be played in display resolution modus "
                  "at least of 800x600."),
         Style::Blue},
    };
}

// Playing with the keyboard, after the page's own texts. The keys that open the menus are read from the menus'
// own titles, so the page names the keys the menus of this language answer to.
std::vector<HelpLabel> Keyboard_Labels(const QString& newGame, const QString& gameMenu, const QString& helpMenu,
                                       const QString& viewMenu, const QString& scoreKey) {
    return {
        {60, 6360, 3015, 255, Help::tr("Playing with the keyboard:"), Style::Bold},
        {180, 6660, 7335, 615,
         Help::tr("The arrow keys move the focused cell on the board; Home and End go to the first and the last "
                  "cell of its row, Page Up and Page Down to the first and the last cell of its column. Space or Enter "
                  "turns the focused card, as a click on it would."),
         Style::Plain},
        {180, 7320, 7335, 435,
         //: %1 is the key of Game > New (F2); %2 and %3 are the keys that open the Game and the Help menu
         //: (Alt+G and Alt+H in English), as this language's menu titles give them.
         Help::tr("%1 starts a new game. %2 and %3 open the Game and Help menus; Escape closes Help and About.")
             .arg(newGame, gameMenu, helpMenu),
         Style::Plain},
        {180, 7800, 7335, 435,
         Help::tr("Keys pressed while cards are shown or the computer plays are handled when the game is ready, as "
                  "clicks are."),
         Style::Plain},
        {180, 8280, 7335, 435,
         //: %1 opens the View menu (Alt+V in English), as this language's menu title gives it. The other keys are
         //: named in English key names: Ctrl is the key that the keyboards of this language call so.
         Help::tr("Ctrl+plus and Ctrl+minus make the cards larger and smaller, Ctrl+0 gives them their actual size, "
                  "and F11 shows the game full screen; %1 opens the View menu that holds them.")
             .arg(viewMenu),
         Style::Plain},
        // Beside the OK button, left of it.
        {180, 8760, 5220, 435,
         //: %1 is the key (S) that has a screen reader say both counters, at any time.
         Help::tr("%1 says the score: your sets and mine.").arg(scoreKey), Style::Plain},
    };
}

QString Key_Name(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

}  // namespace

Help::Help(QWidget* parent) : HidingDialog(parent, tr("Help for Tessel"), 7605, 9450) {
    QPalette page = palette();
    page.setColor(QPalette::Window, kLightYellow);
    setPalette(page);
    setAutoFillBackground(true);

    std::vector<HelpLabel> labels = Help_Labels();
    // The main window's own captions of these, translated alike (ui/Tessel.cpp).
    const std::vector<HelpLabel> keyboard =
        Keyboard_Labels(Key_Name(QKeySequence(Qt::Key_F2)),
                        Key_Name(QKeySequence::mnemonic(QCoreApplication::translate("Tessel", "&Game"))),
                        Key_Name(QKeySequence::mnemonic(QCoreApplication::translate("Tessel", "&Help"))),
                        Key_Name(QKeySequence::mnemonic(QCoreApplication::translate("Tessel", "&View"))),
                        Key_Name(QKeySequence(kScoreKey)));
    labels.insert(labels.end(), keyboard.begin(), keyboard.end());
    for (const HelpLabel& item : labels) {
        auto* label = new QLabel(item.text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setGeometry(Twips_Rect(item.left, item.top, item.width, item.height));
        // A screen reader hears the words, not the blanks and line breaks that place them on the page.
        label->setAccessibleName(item.text.simplified());
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, kLightYellow);
        if (item.style == Style::Blue || item.style == Style::BoldBlue) colours.setColor(QPalette::WindowText, kBlue);
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        if (item.style == Style::Bold || item.style == Style::BoldBlue) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
    }

    okBut_ = new QPushButton(tr("OK"), this);
    okBut_->setGeometry(Twips_Rect(5520, 8775, 1455, 375));
    connect(okBut_, &QPushButton::clicked, this, &QWidget::hide);
    Let_Escape_Hide();

    Fit_To_Texts(*this);
    Place_On_Screen(*this, 3.6, 4.0);
}
