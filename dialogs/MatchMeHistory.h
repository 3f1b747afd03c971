// The Match Me window: where the user stands at Match Me, how the computer plays there, the memory it plays the next
// game with, how many games have moved it and the most cards the user has beaten.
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
    QLabel* computer_ = nullptr;  // Computer: how it plays here, and why not as at the other levels
    QLabel* memory_ = nullptr;  // Memory
    QLabel* games_ = nullptr;   // Games
    QLabel* best_ = nullptr;    // Best
    QLabel* earlier_ = nullptr;  // Earlier: games against the computer of an earlier version, shown when any
    QPushButton* okBut_ = nullptr;
};
