// The Match Me window: where the user stands at Match Me, the memory the computer plays the next game with, how many
// games have moved it and the most cards the user has beaten.
#pragma once

#include "dialogs/HidingDialog.h"

class QLabel;
class QPushButton;
struct MatchMeStanding;

class MatchMeHistory : public HidingDialog {
    Q_OBJECT

public:
    // Builds the window and places it at 1/3 of the screen's width and 1/3.5 of its height, as About.
    explicit MatchMeHistory(QWidget* parent = nullptr);

    // Its texts for this standing; the window grows to fit them.
    void Show_Standing(const MatchMeStanding& s);

    QPushButton& OKBut() { return *okBut_; }

private:
    QLabel* rule_ = nullptr;    // Rule
    QLabel* memory_ = nullptr;  // Memory
    QLabel* games_ = nullptr;   // Games
    QLabel* best_ = nullptr;    // Best
    QPushButton* okBut_ = nullptr;
};
