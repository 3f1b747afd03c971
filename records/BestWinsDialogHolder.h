// Keeps the one Best Wins dialog: made on first touch, kept while hidden, made anew after its close box.
#pragma once

#include "records/BestWinsView.h"

class BestWinsDialogHolder {
public:
    virtual ~BestWinsDialogHolder() = default;
    // The dialog, created now if there is none or the close box destroyed the last one (a new
    // dialog has the Tag None and empty boxes). The reference may die in the next Show_Modal,
    // so touch again after every showing.
    virtual BestWinsView& Touch() = 0;
};
