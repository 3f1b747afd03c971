// What the game logic may do to the window: the only way it reaches the screen, the pointer and time.
#pragma once

#include <string>

#include "core/Announcement.h"

enum class Player { Human, Computer };
enum class LabelColour { Black, Red };

// Screen pointer shapes. Anything but Default means the program is busy.
namespace PointerShape {
inline constexpr int Default = 0;
inline constexpr int Hourglass = 11;
inline constexpr int NoDrop = 12;
}  // namespace PointerShape

class WindowSurface {
public:
    virtual ~WindowSurface() = default;

    // HumPerC / PCPerC: the sets taken, as plain decimal digits.
    virtual void Set_Counter(Player who, int sets) = 0;
    // SpielerBar / PCBar: minimum 0 and this maximum, value set to 0.
    virtual void Set_Bar_Range(Player who, int maximum) = 0;
    virtual void Set_Bar(Player who, int value) = 0;
    // HumLab / PCLab text colour; red marks the player whose turn it is.
    virtual void Set_Label_Colour(Player who, LabelColour colour) = 0;

    // Check mark of flip-time menu item 1..kFlipTimes.size().
    virtual void Set_Time_Check(int item, bool checked) = 0;

    // Puts the face of Board(cell) into face-up slot 1..11 over column col, row row.
    virtual void Show_Piece(int col, int row, int cell, int slot) = 0;
    virtual void Hide_Piece(int slot) = 0;
    // Hides slots 0 to 10 directly, as a deal does.
    virtual void Hide_All_Slots() = 0;
    // Paints the whole board at once; the paint has run when this returns.
    virtual void Refresh_Board() = 0;
    // BoardDrawn: whether the board paints the cells' states (true) or the plain grid of a fresh deal (false).
    virtual void Set_Board_Drawn(bool drawn) = 0;

    // Places and sizes the window and its status row for a board of rows x cols.
    virtual void Place_Field(int rows, int cols) = 0;
    // The window's resize handler, run directly: fits the board picture and shows the window.
    virtual void Resize() = 0;
    // FreezeSize: while set, the window's resize handler does nothing.
    virtual void Set_Freeze_Size(bool frozen) = 0;

    // The pointer is the program's only lock: nonzero means busy.
    virtual int Pointer() const = 0;
    virtual void Set_Pointer(int shape) = 0;

    // Handles every pending window event, then returns.
    virtual void Pump_Events() = 0;
    // Blocks for the time; input made meanwhile waits for the next pump.
    virtual void Sleep(int milliseconds) = 0;

    // Tells a screen reader what has just happened, without moving its focus: spoken once, after what the reader
    // is saying, in the player's language; nothing changes on the screen. Any news of the game goes this way, at
    // the moment it happens (core/GameNews.h: whose turn it is, each card turned, each set and the result).
    // The window's controls still tell their own changes (a cell's name, a counter); a reader speaks those only
    // where its focus is, so each piece of news is announced once, here.
    virtual void Announce(const Announcement& news) = 0;

    // A modal Yes/No box, Yes the default; true for Yes.
    virtual bool Ask_Yes_No(const std::string& text, const std::string& title) = 0;
    // Ends the program at once. Never returns.
    [[noreturn]] virtual void Quit_Game() = 0;

    // The computer's memory in cards, shown while Match Me is played; 0 at any other level shows none. The one
    // place where the window says it, set when the level changes and after each finished Match Me game.
    virtual void Show_Match_Me_Memory(int cards) = 0;
};
