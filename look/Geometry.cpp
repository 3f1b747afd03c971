/*
 * Converts layout sizes from twips to whole pixels at a fixed ratio, and moves a window to
 * fractions of its screen.
 */
#include "look/Geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

int Twips(int twips) { return static_cast<int>(std::nearbyint(static_cast<double>(twips) / kTwipsPerPixel)); }

QRect Twips_Rect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

void Place_On_Screen(QWidget& window, double xDivisor, double yDivisor) {
    // Uses the screen the window is on, else the primary one; with neither, the window is left
    // where it is.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const int left = area.left() + static_cast<int>(std::nearbyint(area.width() / xDivisor));
    const int top = area.top() + static_cast<int>(std::nearbyint(area.height() / yDivisor));
    window.move(left, top);
}
