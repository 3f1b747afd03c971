// The Custom level's two dialogs as the level command reaches them, each kept from its first touch to its close box.
#pragma once

#include "dialogs/CustomBoardDialog.h"
#include "dialogs/DialogKeeper.h"
#include "dialogs/ThinkDepthDialog.h"
#include "flow/CustomFieldDialogs.h"

#include <optional>
#include <utility>

class QWidget;

class CustomFieldDialogsQt : public CustomFieldDialogs {
public:
    // The dialogs are created as windows of parent (the main window), or as top-level windows without one.
    explicit CustomFieldDialogsQt(QWidget* parent = nullptr);

    // The board dialog, when this run makes it first, offers these numbers instead of its creation values (2 and
    // 32), as it offers the last ones chosen once it has been shown: a start goes on from the board the last run
    // kept. One made anew after its close box starts from its creation values, as always.
    void Offer_Custom_Board(int equals, int couples);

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
    // The board dialog, with the first offer given to it if this touch made it first.
    CustomBoardDialog& Board();

    DialogKeeper<CustomBoardDialog> customBoard_;
    DialogKeeper<ThinkDepthDialog> thinkDepth_;
    std::optional<std::pair<int, int>> firstOffer_;  // equals, couples
};
