// The About window: the program's icon, name and version.
#pragma once

#include "dialogs/HidingDialog.h"

class QLabel;
class QPushButton;

class AboutBox : public HidingDialog {
    Q_OBJECT

public:
    // The Load handler: builds the window and places it at 1/3 of the screen's width and 1/3.5 of its height.
    explicit AboutBox(QWidget* parent = nullptr);

    // The picture box that shows the program icon; hidden when the icon is missing.
    QLabel& Icon() { return *icon_; }
    QPushButton& OKBut() { return *okBut_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Show_Icon();

    QLabel* icon_ = nullptr;
    bool screenWatched_ = false;
    QPushButton* okBut_ = nullptr;
};
