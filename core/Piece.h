// One card as the game's tables hold it: the board, the turn's picks and the computer's recall.
#pragma once

#include <cstdint>

// Each of the three tables counts from 1 and leaves its entry 0 empty (core/GameState.h, opponent/PCRecall.h).
struct Piece {
    std::int16_t Face = 0;  // face id (core/FaceImages.h); 0: no card, an empty entry
    std::int16_t Cell = 0;  // the board cell 1..CellCount the card lies in; 0: none
    // Board: whether the card is still on the board or taken; ask Is_On_Board or Is_Taken (core/Board.h).
    // Picks: unused, 0. PCRecall: the turn stamp, the TurnNo in which the computer last remembered the card;
    // read and write it with Stamp_Of, Set_Stamp and Recall_Entry (opponent/PCRecall.h). Wider than the other
    // fields so that stamps keep their order in games of more than 32 767 turns.
    std::int32_t Mark = 0;

    bool operator==(const Piece&) const = default;
};
