// The state and the collaborators that the game's routines work with, handed around together.
#pragma once

class BestWinsUpdater;
class Opponent;
class RandomSource;
class SettingsKeeper;
class WindowSurface;
struct GameState;

struct Game {
    GameState& state;
    WindowSurface& surface;
    RandomSource& random;
    BestWinsUpdater& bestWins;
    Opponent& opponent;
    SettingsKeeper& settings;
};
