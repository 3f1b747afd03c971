// How the level and flip-time commands have the settings they set kept, so that the next start begins with them.
#pragma once

struct GameState;
struct MatchMeStanding;

class SettingsKeeper {
public:
    virtual ~SettingsKeeper() = default;
    // A level command is about to deal a game at g's level: Level, and for Custom its Equals, Couples and
    // RecallSize (the think depth times Equals).
    virtual void Level_Chosen(const GameState& g) = 0;
    // A flip-time command set item 1..kFlipTimes.size().
    virtual void Flip_Time_Chosen(int item) = 0;
    // A finished Match Me game has moved the user's standing there.
    virtual void Match_Me_Played(const MatchMeStanding& s) = 0;
};
