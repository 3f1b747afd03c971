// The game's variables: its settings, the deal and the running turn, owned by the main window for the whole run.
// The computer's recall is its own (PCPlayer); the board view and the window keep their own sizes and flags.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Piece.h"

struct GameState {
    std::int16_t Rows = 0;
    std::int16_t Cols = 0;
    float FlipTime = 0.0f;  // seconds: 0.5, 0.75, 1, 2 or 3
    // think depth x Equals; up to 10 x 55 = 550 at Custom, so wider than a byte.
    std::uint16_t RecallSize = 0;
    std::uint8_t Level = 0;  // 1 Beginner, 2 Intermediate, 3 Expert, 4 Custom
    std::int16_t DealSets = 0;
    std::int16_t CellCount = 0;
    std::int16_t DealFaces = 0;
    // Current turn, 1 in a new game. 32 bits: long Custom games pass 32 767 turns.
    std::int32_t TurnNo = 0;
    std::uint8_t PickNo = 0;  // user's next pick 1..Equals; Equals+1 while the turn closes
    std::int16_t PCSets = 0;
    std::int16_t HumSets = 0;
    std::uint8_t Couples = 0;
    std::uint8_t Equals = 0;
    std::int16_t TotalSets = 0;

    // Tables indexed from 1; entry 0 is never written.
    std::vector<Piece> Picks;     // 0..Equals
    std::vector<Piece> Board;     // 0..CellCount
};
