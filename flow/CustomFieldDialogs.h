// What the Custom level command needs of its two dialogs: the window implements it, tests fake it.
#pragma once

#include <string>

#include "core/DialogTag.h"

// Each call touches its dialog: one that does not exist yet (never shown, or
// closed with its close box) is created first, with its creation values and a
// Tag of None. The Show calls are modal and return when the dialog is hidden or closed.
class CustomFieldDialogs {
public:
    virtual ~CustomFieldDialogs() = default;

    // The Custom board dialog (DialCustPly): the number of equals and the number of couples.
    virtual void Show_Custom_Board() = 0;
    // OK, Cancel, or None on a newly created dialog.
    virtual DialogTag Custom_Board_Tag() = 0;
    // Text of number box index: 1 holds the equals (2..10), 0 the couples (10..55),
    // each a decimal number, possibly followed by a line break.
    virtual std::string Custom_Board_Number(int index) = 0;

    // The think-depth dialog (DialLevelPly): the computer's think depth. The handler sets its bar VScroll
    // in the order Max, Min, Value before each showing.
    virtual void Set_Think_Depth_Max(int max) = 0;
    virtual void Set_Think_Depth_Min(int min) = 0;
    virtual void Set_Think_Depth_Value(int value) = 0;
    virtual void Show_Think_Depth() = 0;
    virtual DialogTag Think_Depth_Tag() = 0;
    // Text of its number box: the think depth as a decimal number.
    virtual std::string Think_Depth_Number() = 0;
};
