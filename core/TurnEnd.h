// How a turn ended, for the game's flow to decide what runs next.
#pragma once

enum class TurnEnd {
    Open,      // the user's turn goes on: a press refused, or a card that is not the turn's last
    SetTaken,  // the turn's cards were a set: the same player plays again
    NoSet,     // the cards were covered again: the other player plays next
    GameOver,  // the last set is taken
};
