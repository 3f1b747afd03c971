// Every size the program icon is drawn in, in pixels: what the generator writes and the program builds in.
#pragma once

// 32 is the About box's picture at 100 %, 40, 48 and 64 the same 32 points at 125, 150 and 200 %; desktops and
// software centres take the standard sizes (all but 40) from the theme.
inline constexpr int kProgramIconSides[] = {16, 22, 24, 32, 40, 48, 64, 128, 256};

// The window icon's largest side. A window manager shows a window's own icon in title bars, task bars and
// switchers, at 16 to 32 points, 64 pixels at 200 %; larger pictures come from the theme, by the desktop file.
// On X11 every size of the window icon is decoded at start and sent to the server: 128 and 256 would be four
// fifths of its pixels, some 1 MB of the program's peak memory and 0.5 MB over the wire, for nothing shown.
inline constexpr int kWindowIconLargestSide = 64;
