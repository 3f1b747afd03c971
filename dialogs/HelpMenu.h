// The Help menu's commands: Help Topics and About Tessel, each showing its window modally.
#pragma once

#include "dialogs/AboutBox.h"
#include "dialogs/DialogKeeper.h"
#include "dialogs/Help.h"

class QWidget;
class WindowSurface;
struct GameState;

class HelpMenu {
public:
    // The windows are created as windows of parent (the main window), or as top-level windows without one.
    explicit HelpMenu(QWidget* parent = nullptr);

    // Each returns when its window is hidden or closed, and does nothing while the game is busy.
    void mnuHelp_Click(const GameState& g, const WindowSurface& surface);
    void mnuAbout_Click(const GameState& g, const WindowSurface& surface);

    DialogKeeper<Help>& Help_Window() { return help_; }
    DialogKeeper<AboutBox>& About_Window() { return about_; }

private:
    DialogKeeper<Help> help_;
    DialogKeeper<AboutBox> about_;
};
