// Twips, the unit the game's layouts are given in, and placing windows at fractions of the screen.
#pragma once

#include <QRect>

class QWidget;

inline constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels at 15 twips per pixel, halves to even.
int Twips(int twips);

// A rectangle given in twips, in pixels.
QRect Twips_Rect(int left, int top, int width, int height);

// Puts the window's left edge at screen width / xDivisor and its top edge at
// screen height / yDivisor, as the windows do when they are created.
void Place_On_Screen(QWidget& window, double xDivisor, double yDivisor);
