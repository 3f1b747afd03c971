// The Custom level's two dialogs as the level command reaches them, each kept from its first touch to its close box.
#pragma once

#include "dialogs/DialCustPly.h"
#include "dialogs/DialLevelPly.h"
#include "dialogs/DialogKeeper.h"
#include "flow/CustomFieldDialogs.h"

class QWidget;

class CustomFieldDialogsQt : public CustomFieldDialogs {
public:
    // The dialogs are created as windows of parent (the main window), or as top-level windows without one.
    explicit CustomFieldDialogsQt(QWidget* parent = nullptr);

    void Show_Cust_Ply() override;
    std::string Cust_Ply_Tag() override;
    std::string Cust_Ply_PieceNum(int index) override;

    void Set_Level_Ply_Max(int max) override;
    void Set_Level_Ply_Min(int min) override;
    void Set_Level_Ply_Value(int value) override;
    void Show_Level_Ply() override;
    std::string Level_Ply_Tag() override;
    std::string Level_Ply_PieceNum() override;

    DialogKeeper<DialCustPly>& Cust_Ply() { return custPly_; }
    DialogKeeper<DialLevelPly>& Level_Ply() { return levelPly_; }

private:
    DialogKeeper<DialCustPly> custPly_;
    DialogKeeper<DialLevelPly> levelPly_;
};
