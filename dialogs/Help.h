// The help page: one fixed page of instructions on light yellow, opened by Help Topics.
#pragma once

#include "dialogs/HidingDialog.h"

class QPushButton;

class Help : public HidingDialog {
    Q_OBJECT

public:
    // The Load handler: builds the page and places it at 1/3.6 of the screen's width and 1/4 of its height.
    explicit Help(QWidget* parent = nullptr);

    QPushButton& OKBut() { return *okBut_; }

private:
    QPushButton* okBut_ = nullptr;
};
