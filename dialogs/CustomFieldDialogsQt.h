// The Custom level's two dialogs as the level command reaches them, each kept from its first touch to its close box.
#pragma once

#include "dialogs/CustomBoardDialog.h"
#include "dialogs/DialogKeeper.h"
#include "dialogs/ThinkDepthDialog.h"
#include "flow/CustomFieldDialogs.h"

class QWidget;

class CustomFieldDialogsQt : public CustomFieldDialogs {
public:
    // The dialogs are created as windows of parent (the main window), or as top-level windows without one.
    explicit CustomFieldDialogsQt(QWidget* parent = nullptr);

    void Show_Custom_Board() override;
    DialogTag Custom_Board_Tag() override;
    std::string Custom_Board_Number(int index) override;

    void Set_Think_Depth_Max(int max) override;
    void Set_Think_Depth_Min(int min) override;
    void Set_Think_Depth_Value(int value) override;
    void Show_Think_Depth() override;
    DialogTag Think_Depth_Tag() override;
    std::string Think_Depth_Number() override;

    DialogKeeper<CustomBoardDialog>& Custom_Board() { return customBoard_; }
    DialogKeeper<ThinkDepthDialog>& Think_Depth() { return thinkDepth_; }

private:
    DialogKeeper<CustomBoardDialog> customBoard_;
    DialogKeeper<ThinkDepthDialog> thinkDepth_;
};
