#include "dialogs/CustomFieldDialogsQt.h"

#include <QScrollBar>

#include "dialogs/NumberBox.h"

CustomFieldDialogsQt::CustomFieldDialogsQt(QWidget* parent) : customBoard_(parent), thinkDepth_(parent) {}

void CustomFieldDialogsQt::Show_Custom_Board() { customBoard_.Show(); }

DialogTag CustomFieldDialogsQt::Custom_Board_Tag() { return customBoard_.Touch().Tag(); }

std::string CustomFieldDialogsQt::Custom_Board_Number(int index) {
    return customBoard_.Touch().Number_Box(index).Text().toStdString();
}

void CustomFieldDialogsQt::Set_Think_Depth_Max(int max) { thinkDepth_.Touch().VScroll().setMaximum(max); }

void CustomFieldDialogsQt::Set_Think_Depth_Min(int min) { thinkDepth_.Touch().VScroll().setMinimum(min); }

void CustomFieldDialogsQt::Set_Think_Depth_Value(int value) { thinkDepth_.Touch().VScroll().setValue(value); }

void CustomFieldDialogsQt::Show_Think_Depth() { thinkDepth_.Show(); }

DialogTag CustomFieldDialogsQt::Think_Depth_Tag() { return thinkDepth_.Touch().Tag(); }

std::string CustomFieldDialogsQt::Think_Depth_Number() { return thinkDepth_.Touch().Number_Box().Text().toStdString(); }
