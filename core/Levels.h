// The level table and the rules that turn a Custom choice into a board.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/LogicText.h"

struct GameState;

struct LevelRow {
    std::int16_t rows;
    std::int16_t cols;
    std::uint8_t equals;
    std::uint8_t couples;
    std::uint8_t thinkDepth;
};

// Every level of the Game menu, in its order: level n (mnuPlyLevel(n)) at index n - 1. The one list the menu, the
// settings file and the tests read; what each level plays is kFixedLevels, kCustomLevel and kMatchMeLevel.
struct LevelName {
    std::string_view word;  // in the settings file
    const char* menuText;   // English, with its access key; the window shows its translation (GameText)
};
inline constexpr std::array<LevelName, 5> kLevels{{
    {"beginner", Logic_Text("GameText", "&Beginner")},
    {"intermediate", Logic_Text("GameText", "&Intermediate")},
    {"expert", Logic_Text("GameText", "&Expert")},
    {"custom", Logic_Text("GameText", "&Custom")},
    //: The level whose computer keeps as many cards in mind as makes the game close for the player.
    {"matchme", Logic_Text("GameText", "&Match Me")},
}};

// Levels 1 (Beginner), 2 (Intermediate) and 3 (Expert), at index level - 1.
inline constexpr std::array<LevelRow, 3> kFixedLevels{{
    {8, 8, 2, 32, 6},
    {15, 15, 5, 45, 15},
    {16, 25, 8, 50, 6},
}};

// Level 4: a board of the user's own numbers.
inline constexpr int kCustomLevel = 4;
static_assert(kLevels[kCustomLevel - 1].word == "custom");

inline constexpr int kMinEquals = 2;
inline constexpr int kMaxEquals = 10;
inline constexpr int kMinCouples = 10;
inline constexpr int kMaxCouples = 55;

// Sets Level, Rows, Cols, Equals, Couples and RecallSize for level 1..3.
void Set_Fixed_Level(GameState& g, int level);

// The values the program starts with: Beginner, a flip time of 1 s, first pick.
void Set_Start_Values(GameState& g);

// Custom rule 1: face counts that would give a long thin board are raised by one.
int Raise_Couples(int couples);

struct BoardShape {
    std::int16_t rows;
    std::int16_t cols;
};

// Custom rule 2: the squarest board of equals x couples cells, rows <= cols.
BoardShape Custom_Board_Shape(int equals, int couples);

// The Custom level with the numbers chosen in its two dialogs: equals 2..10, couples 10..55 (raised by rule 1),
// a think depth of at least 1, held to the raised couples.
void Set_Custom_Level(GameState& g, int equals, int couples, int depth);
