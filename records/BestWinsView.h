// The Best Wins dialog as the table's routines see it: six boxes, its result (Tag) and a modal showing; and the
// holder that keeps the one dialog.
#pragma once

#include <string>

#include "core/DialogTag.h"

class BestWinsView {
public:
    virtual ~BestWinsView() = default;

    // Box 1..3 holds the name of level 1..3, box 3 + L the percentage of level L. Texts are UTF-8.
    virtual void Set_Text(int box, const std::string& text) = 0;
    virtual std::string Text(int box) const = 0;
    // true: enabled and unlocked; false: disabled and locked, so the box can only be looked at.
    virtual void Set_Editable(int box, bool editable) = 0;

    // How the last showing ended: None (a new dialog), Clear, ClearThenOK, OK or NotInList.
    virtual DialogTag Tag() const = 0;
    virtual void Set_Tag(DialogTag tag) = 0;

    // Returns once a button has hidden the dialog or its close box has closed it.
    virtual void Show_Modal() = 0;
    virtual void Hide() = 0;
};

// Keeps the one Best Wins dialog: made on first touch, kept while hidden, made anew after its close box.
class BestWinsDialogHolder {
public:
    virtual ~BestWinsDialogHolder() = default;
    // The dialog, created now if there is none or the close box destroyed the last one (a new
    // dialog has the Tag None and empty boxes). The reference may die in the next Show_Modal,
    // so touch again after every showing.
    virtual BestWinsView& Touch() = 0;
};
