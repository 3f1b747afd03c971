// One card as the game's tables hold it: the board, the turn's picks and the computer's recall.
#pragma once

#include <cstdint>

struct Piece {
    std::int16_t Face = 0;  // face id; 0: no card
    std::int16_t Cell = 0;  // board cell 1..CellCount; 0: none
    // Board: 0 on the board, -1 taken. Picks: unused. PCRecall: the TurnNo stamp.
    // Wider than the other fields so that stamps keep their order in games of
    // more than 32 767 turns.
    std::int32_t Mark = 0;

    bool operator==(const Piece&) const = default;
};
