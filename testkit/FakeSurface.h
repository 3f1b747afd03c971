// The window surface of the tests, the soak tool and the benchmarks: it records every call with the time of a
// virtual clock that only Sleep advances (or, for long simulations, only keeps what the window would show).
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FlipTimes.h"
#include "core/WindowSurface.h"
#include "testkit/ProgramEnded.h"


class FakeSurface : public WindowSurface {
public:
    struct Call {
        long long atMs;    // virtual time of the call
        std::string text;  // e.g. "Hide_Piece(1)", "Set_Counter(Human,3)"
    };

    void Set_Counter(Player who, int sets) override;
    void Set_Bar_Range(Player who, int maximum) override;
    void Set_Bar(Player who, int value) override;
    void Set_Label_Colour(Player who, LabelColour colour) override;
    void Set_Time_Check(int item, bool checked) override;
    void Show_Piece(int col, int row, int cell, int slot) override;
    void Hide_Piece(int slot) override;
    void Hide_All_Slots() override;
    void Refresh_Board() override;
    void Set_Board_Drawn(bool drawn) override { BoardDrawn = drawn ? -1 : 0; }
    void Place_Field(int rows, int cols) override;
    void Resize() override;
    void Set_Freeze_Size(bool frozen) override { FreezeSize = frozen ? -1 : 0; }
    int Pointer() const override { return pointer; }
    void Set_Pointer(int shape) override;
    void Pump_Events() override;
    void Sleep(int milliseconds) override;
    void Announce(const Announcement& news) override;
    bool Ask_Yes_No(const std::string& text, const std::string& title) override;
    [[noreturn]] void Quit_Game() override;
    void Show_Match_Me_Memory(int cards) override;

    // What the window would show now.
    int pointer = 0;
    // The board view's and the window's flags as the game set them last: -1 set, 0 clear.
    int BoardDrawn = 0, FreezeSize = 0;
    long long nowMs = 0;
    int humCounter = -1, pcCounter = -1;
    int matchMeCards = 0;  // the memory shown for Match Me; 0 shows none
    int humBar = -1, pcBar = -1, humBarMax = -1, pcBarMax = -1;
    LabelColour humLabel = LabelColour::Black, pcLabel = LabelColour::Black;
    struct Slot {
        bool visible = false;
        int col = 0, row = 0, cell = 0;
    };
    Slot faceSlots[12];  // Mould(0) to Mould(11)
    // Whether a face-up slot shows this cell now.
    bool Face_Up(int cell) const;
    // The Flip Time items' marks, at index item (kFlipTimes); the first start's time is checked, as on the menu.
    std::array<bool, kFlipTimes.size() + 1> timeChecks = [] {
        std::array<bool, kFlipTimes.size() + 1> checks{};
        checks[Flip_Time_Item(kFirstFlipTime)] = true;
        return checks;
    }();

    // Scripted answers to the Yes/No question, taken from the front; asking with none left fails the test,
    // unless everyAnswer is set: then it answers every question not scripted (long simulations).
    std::deque<bool> answers;
    std::optional<bool> everyAnswer;
    // Runs inside every pump (a click or a menu command arriving then), and inside every sleep.
    std::function<void()> onPump;
    std::function<void(int milliseconds)> onSleep;
    // Runs after every Show_Piece, with the cell shown.
    std::function<void(int cell)> onShow;
    // The pointer at the moment the Yes/No question was last asked.
    int pointerWhenAsked = -1;
    // When false, calls are not recorded (long simulations).
    bool recording = true;

    std::vector<Call> calls;
    // The news told to a screen reader, in order, as English words with their places filled: a face as
    // "face <image>", a cell as "cell <cell>" and a count as digits ("I take a set: face 3. I have 2 set(s).").
    // Also in calls, as "Announce(<news>)". Kept only when recording.
    std::vector<std::string> told;

    // The virtual time of the first recorded call with this text at or after fromIndex, if any.
    std::optional<long long> TimeOf(const std::string& text, std::size_t fromIndex = 0) const;
    // Index of the first call with this text, or -1.
    int IndexOf(const std::string& text, std::size_t fromIndex = 0) const;
    int Count(const std::string& text) const;
    // Just the texts, in order.
    std::vector<std::string> Texts() const;
    void ClearCalls() {
        calls.clear();
        told.clear();
    }

private:
    // Records the call's text, made only when recording.
    template <class Text>
    void Record(Text&& text) {
        if (recording) calls.push_back({nowMs, text()});
    }
};

const char* Name(Player who);
// A piece of news as the recording surface keeps it (FakeSurface::told).
std::string Told_Text(const Announcement& news);
