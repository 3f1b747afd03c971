/*
 * Builds the Match Me window: two fixed texts on the rule and the computer's play, four lines
 * filled from a MatchMeStanding, and an OK button that hides the window. Show_Standing rewrites
 * those lines, resizes the window and places every label again before fitting them to their texts,
 * so it can be called each time the standing changes. The constructor calls it once with a default
 * standing before placing the window on the screen.
 */
#include "dialogs/MatchMeHistory.h"

#include <QLabel>
#include <QPushButton>

#include "core/MatchMe.h"
#include "look/FitToTexts.h"
#include "look/Geometry.h"

namespace {

constexpr int kWidthTwips = 4980;
constexpr int kHeightTwips = 4470;

// Each line is plain text, aligned top-left and word-wrapped, and is named by the given object
// name; Show_Standing sets its geometry later.
QLabel* Make_Line(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

}  // namespace

MatchMeHistory::MatchMeHistory(QWidget* parent)
    : HidingDialog(parent, tr("Match Me"), kWidthTwips, kHeightTwips) {
    setObjectName(QStringLiteral("MatchMeHistory"));
    rule_ = Make_Line(this, "Rule");
    rule_->setText(tr("After each game you finish, I keep more cards in mind if you took more than half the sets, "
                      "and fewer if you took less."));
    computer_ = Make_Line(this, "Computer");
    computer_->setText(tr("At Match Me I first turn a card I do not remember, then the ones I remember of its face, as "
                          "a careful player does, so keeping more in mind makes me a match for good players too; at "
                          "the other levels I play only sets I remember whole."));
    memory_ = Make_Line(this, "Memory");
    games_ = Make_Line(this, "Games");
    best_ = Make_Line(this, "Best");
    earlier_ = Make_Line(this, "Earlier");

    okBut_ = new QPushButton(tr("OK"), this);
    okBut_->setObjectName(QStringLiteral("OKBut"));
    okBut_->setDefault(true);
    connect(okBut_, &QPushButton::clicked, this, &QWidget::hide);
    Let_Escape_Hide();

    // A default standing fills the lines and sizes the window, so it has its texts and size before
    // it is placed.
    Show_Standing(MatchMeStanding{});
    Place_On_Screen(*this, 3.0, 3.5);
}

void MatchMeHistory::Show_Standing(const MatchMeStanding& s) {
    // %n takes the count and picks the plural form of the translation, so 1 and 3 cards read
    // differently.
    memory_->setText(tr("In the next game I keep %n card(s) in mind.", nullptr, s.cards));
    games_->setText(tr("You have finished %n game(s) at Match Me.", nullptr, s.games));
    // With no earlier games the line is both hidden and emptied; otherwise %1, after the %n count,
    // is replaced by kMatchMeStartCards.
    earlier_->setVisible(s.earlierGames > 0);
    earlier_->setText(s.earlierGames > 0
                          ? tr("Your %n game(s) against me before this version, when I played only sets I remembered "
                               "whole, do not count here: you started again at %1 cards.",
                               nullptr, s.earlierGames)
                                .arg(kMatchMeStartCards)
                          : QString());
    best_->setText(s.bestBeaten > 0
                       ? tr("Your best: you took more than half the sets when I kept %n card(s) in mind.", nullptr,
                            s.bestBeaten)
                       : tr("You have not yet taken more than half the sets at Match Me."));
    // Fitted afresh from the English places each time: the numbers change the texts' lengths, and a fit works
    // from the English layout (right to left it mirrors it). The line on the games against the earlier computer,
    // when there were any, goes above the button.
    const int earlierTwips = s.earlierGames > 0 ? 750 : 0;
    // With earlier games the window grows by 750 twips and the OK button moves from 3870 to 4620
    // twips, clearing the earlier line at 3750 to 4380.
    setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips + earlierTwips));
    rule_->setGeometry(Twips_Rect(240, 180, 4500, 630));
    computer_->setGeometry(Twips_Rect(240, 930, 4500, 1050));
    memory_->setGeometry(Twips_Rect(240, 2100, 4500, 390));
    games_->setGeometry(Twips_Rect(240, 2550, 4500, 390));
    best_->setGeometry(Twips_Rect(240, 3000, 4500, 630));
    earlier_->setGeometry(Twips_Rect(240, 3750, 4500, 630));
    okBut_->setGeometry(Twips_Rect(1850, 3870 + earlierTwips, 1275, 375));
    Fit_To_Texts(*this);
}
