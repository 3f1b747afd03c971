/*
 * Passes the Custom level's calls on to two dialogs, each created on first touch by its keeper.
 * The board dialog also takes a one-time offer of numbers, used only when this run first creates
 * it.
 */
#include "dialogs/CustomFieldDialogsQt.h"

#include <QScrollBar>

#include "dialogs/NumberBox.h"

CustomFieldDialogsQt::CustomFieldDialogsQt(QWidget* parent) : customBoard_(parent), thinkDepth_(parent) {}

void CustomFieldDialogsQt::Offer_Custom_Board(int equals, int couples) {
    firstOffer_ = std::pair(equals, couples);
}

CustomBoardDialog& CustomFieldDialogsQt::Board() {
    // Read before Touch, because Touch creates a dialog when there is no live one (none yet, or
    // one closed by its close box); made is true only in that case.
    const bool made = customBoard_.Existing() == nullptr;
    CustomBoardDialog& dialog = customBoard_.Touch();
    // The offer is used once and then cleared, so a dialog recreated after its close box starts
    // from 2 and 32; an offer of (5, 45) moves the bars to 56 and 16.
    if (made && firstOffer_) {
        dialog.Set_Numbers(firstOffer_->first, firstOffer_->second);
        firstOffer_.reset();
    }
    return dialog;
}

void CustomFieldDialogsQt::Show_Custom_Board() { Board().Show_Modal(); }

DialogTag CustomFieldDialogsQt::Custom_Board_Tag() { return Board().Tag(); }

std::string CustomFieldDialogsQt::Custom_Board_Number(int index) {
    return Board().Number_Box(index).Text().toStdString();
}

void CustomFieldDialogsQt::Set_Think_Depth_Max(int max) { thinkDepth_.Touch().VScroll().setMaximum(max); }

void CustomFieldDialogsQt::Set_Think_Depth_Min(int min) { thinkDepth_.Touch().VScroll().setMinimum(min); }

void CustomFieldDialogsQt::Set_Think_Depth_Value(int value) { thinkDepth_.Touch().VScroll().setValue(value); }

void CustomFieldDialogsQt::Show_Think_Depth() { thinkDepth_.Show(); }

DialogTag CustomFieldDialogsQt::Think_Depth_Tag() { return thinkDepth_.Touch().Tag(); }

std::string CustomFieldDialogsQt::Think_Depth_Number() { return thinkDepth_.Touch().Number_Box().Text().toStdString(); }
