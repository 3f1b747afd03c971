// A window surface that shows nothing, for playing whole games headless: waits only move a virtual clock.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/WindowSurface.h"

// Thrown by NullSurface::Quit_Game, so that the loop running the game unwinds where the program would end.
struct GameQuit {};

class NullSurface final : public WindowSurface {
public:
    void Set_Counter(Player, int) override {}
    void Set_Bar_Range(Player, int) override {}
    void Set_Bar(Player, int) override {}
    void Set_Label_Colour(Player, LabelColour) override {}
    void Set_Time_Check(int, bool) override {}
    void Show_Piece(int col, int row, int cell, int slot) override;
    void Hide_Piece(int slot) override;
    void Hide_All_Slots() override;
    void Refresh_Board() override {}
    void Set_Board_Drawn(bool) override {}
    void Place_Field(int, int) override {}
    void Resize() override {}
    void Set_Freeze_Size(bool) override {}
    int Pointer() const override { return pointer_; }
    void Set_Pointer(int shape) override { pointer_ = shape; }
    void Pump_Events() override;
    void Sleep(int milliseconds) override;
    // Always No: a game played here is never followed by another.
    bool Ask_Yes_No(const std::string&, const std::string&) override { return false; }
    [[noreturn]] void Quit_Game() override;

    // Whether a face-up slot shows this cell now.
    bool Face_Up(int cell) const;
    long long Now_Ms() const { return nowMs_; }

    // Watchers of the game; each runs inside the call it is named after.
    std::function<void()> onPump;
    std::function<void(int milliseconds)> onSleep;
    std::function<void(int cell)> onShow;

private:
    int pointer_ = PointerShape::Default;
    long long nowMs_ = 0;
    std::array<int, 12> slotCell_{};  // by slot 0..11: the cell shown there, 0 when hidden
};
