// Every size the program icon is drawn in, in pixels: what the generator writes and the program builds in.
#pragma once

// The window icon takes them all; 32 is the About box's picture at 100 %, 40, 48 and 64 the same 32 points
// at 125, 150 and 200 %; desktops and software centres take the standard sizes (all but 40) from the theme.
inline constexpr int kProgramIconSides[] = {16, 22, 24, 32, 40, 48, 64, 128, 256};
