#include "dialogs/CustomFieldDialogsQt.h"

#include <QScrollBar>

#include "dialogs/NumberBox.h"

CustomFieldDialogsQt::CustomFieldDialogsQt(QWidget* parent) : custPly_(parent), levelPly_(parent) {}

void CustomFieldDialogsQt::Show_Cust_Ply() { custPly_.Show(); }

std::string CustomFieldDialogsQt::Cust_Ply_Tag() { return custPly_.Touch().Tag().toStdString(); }

std::string CustomFieldDialogsQt::Cust_Ply_PieceNum(int index) {
    return custPly_.Touch().PieceNum(index).Text().toStdString();
}

void CustomFieldDialogsQt::Set_Level_Ply_Max(int max) { levelPly_.Touch().VScroll().setMaximum(max); }

void CustomFieldDialogsQt::Set_Level_Ply_Min(int min) { levelPly_.Touch().VScroll().setMinimum(min); }

void CustomFieldDialogsQt::Set_Level_Ply_Value(int value) { levelPly_.Touch().VScroll().setValue(value); }

void CustomFieldDialogsQt::Show_Level_Ply() { levelPly_.Show(); }

std::string CustomFieldDialogsQt::Level_Ply_Tag() { return levelPly_.Touch().Tag().toStdString(); }

std::string CustomFieldDialogsQt::Level_Ply_PieceNum() { return levelPly_.Touch().PieceNum().Text().toStdString(); }
