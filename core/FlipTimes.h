// The Flip Time menu's items: how long a face-up card stays before it is covered.
#pragma once

#include <array>

class WindowSurface;
struct GameState;

// Seconds of the items 1..5 ("0.5 Sec" to "3 Sec"), at index item - 1.
inline constexpr std::array<float, 5> kFlipTimes{0.5f, 0.75f, 1.0f, 2.0f, 3.0f};

// The item that sets these seconds, 1..5; 0 for a time not on the menu.
int Flip_Time_Item(double seconds);

// Sets FlipTime to item 1..5 and moves the check mark to it, taking it off the other items in ascending order.
void Set_Flip_Time(GameState& g, WindowSurface& surface, int item);
