// The Best Wins window: the table's six boxes, its three buttons and the result (Tag) they leave.
#pragma once

#include <array>
#include <string>

#include "dialogs/HidingDialog.h"
#include "records/BestWinsView.h"

class QLineEdit;
class QPushButton;

class BestWins final : public HidingDialog, public BestWinsView {
    Q_OBJECT

public:
    // The Load handler: builds the window with empty boxes and a Tag of None, names editable,
    // percentages read-only, and places it at a third of the screen's width and height.
    explicit BestWins(QWidget* parent = nullptr);

    // The name boxes show "NOBODY" and "YOU", the table's words for no winner and for a new record, in the
    // player's language; until the player types in a box, Text gives back the word it was set to, so the same
    // actions write the same tessel.dat in every language.
    void Set_Text(int box, const std::string& text) override;
    std::string Text(int box) const override;
    void Set_Editable(int box, bool editable) override;
    DialogTag Tag() const override { return tag_; }
    void Set_Tag(DialogTag tag) override { tag_ = tag; }
    // Starts in the editable name box if there is one, else on OK, so Enter presses OK.
    void Show_Modal() override;
    void Hide() override { hide(); }

    QLineEdit* Box(int box) const;
    QPushButton* OKBut() const { return okBut_; }
    QPushButton* DnCare() const { return dnCare_; }
    QPushButton* ClearScore() const { return clearScore_; }

private:
    std::array<QLineEdit*, 7> text_{};  // 1..6
    // What Set_Text gave name box 1..3: the name as the file holds it, whatever language the box shows it in.
    std::array<std::string, 4> data_{};
    QPushButton* okBut_ = nullptr;
    QPushButton* dnCare_ = nullptr;
    QPushButton* clearScore_ = nullptr;
    DialogTag tag_ = DialogTag::None;
};
