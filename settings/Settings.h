// The settings the game keeps between runs: the level, the Custom board with its think depth, the flip time, and
// where the user stands at Match Me,
// each on its own line of the settings file (SettingsText). How they are read, what a choice writes, and how a
// start begins with them.
#pragma once

#include "core/FlipTimes.h"
#include "core/MatchMe.h"

class SettingsText;
class WindowSurface;
struct GameState;

// How the main window was shown: as the player sized it, maximized, or full screen.
enum class WindowShape { Normal, Maximized, FullScreen };
// The side of a board's cell in the window, in pixels: 28 at the actual size.
inline constexpr int kFewestCellPixels = 28;
inline constexpr int kMostCellPixels = 1000;

// As read: a setting whose line is missing, or does not hold one of its values, has its first-run value; so does
// a Custom board whose set size or faces break the Custom rules, and a think depth beyond its board's faces.
struct Settings {
    int level = 1;     // 1 Beginner, 2 Intermediate, 3 Expert, 4 Custom (kCustomLevel), 5 Match Me (kMatchMeLevel)
    int equals = 2;    // the Custom board's cards of a set, 2..10; first 2, as its dialog first offers
    int couples = 32;  // its faces, 10..55 raised by the Custom rules; first 32, as its dialog first offers
    int depth = 2;     // the computer's think depth on it, 1..couples; first 2, as its dialog first offers
    int flipItem = Flip_Time_Item(kFirstFlipTime);  // the Flip Time item (kFlipTimes); first 1 s
    // Each of its values on its own: one that is missing or out of its range has its first-run value.
    MatchMeStanding matchMe;
    // The window: the cell size of its board as the player last zoomed or sized it (a start opens at it, as far as
    // the screen allows), and whether it was maximized or full screen. First the actual size, a normal window.
    int cellPixels = kFewestCellPixels;
    WindowShape window = WindowShape::Normal;
};

// The settings the file holds. Reading looks only at the lines it knows.
Settings Read_Settings(const SettingsText& text);

// The lines a level choice sets in the file: the level, and for Custom its set size, faces and think depth (the
// Custom lines of an earlier choice stay when another level is chosen). False when the file held all that already.
bool Keep_Level(SettingsText& text, const GameState& g);
// The flip-time line for item 1..kFlipTimes.size(). False when the file held it already.
bool Keep_Flip_Time(SettingsText& text, int item);
// The Match Me lines: the mark of the careful computer, the computer's memory, the staircase's step and direction,
// the games and the best beaten, and the games against the earlier computer when there were any. A file without the
// mark holds a standing of the earlier Match Me, which Read_Settings starts afresh. False when the file held them
// all already.
bool Keep_Match_Me(SettingsText& text, const MatchMeStanding& s);

// The window's lines: its cell size and its shape. False when the file held them already.
bool Keep_Window(SettingsText& text, int cellPixels, WindowShape shape);

// What a start begins with: the program's start values, then the kept Match Me standing, level, board and think
// depth (at Match Me shown in the window), and the kept flip time with its check mark.
void Set_Kept_Values(GameState& g, WindowSurface& surface, const Settings& s);
