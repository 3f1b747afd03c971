// The computer's bounded memory of the cards it has seen, kept in ascending face order.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Piece.h"

struct GameState;

// Entries 1..RecallSize in use, in ascending face order; the table has one entry per cell and entry 0 unused.
using RecallTable = std::vector<Piece>;

// An entry's turn stamp: the TurnNo in which the computer last remembered the card, kept in the record's Mark
// (which on the board says whether a card is taken); 0 in an empty entry. Only the entries' ages are read from it.
inline std::int32_t Stamp_Of(const Piece& entry) { return entry.Mark; }
inline void Set_Stamp(Piece& entry, std::int32_t turnNo) { entry.Mark = turnNo; }
// The entry for card, a card of the Board table, remembered in turn turnNo.
inline Piece Recall_Entry(const Piece& card, std::int32_t turnNo) { return Piece{card.Face, card.Cell, turnNo}; }

// Find_Known_Set's answer when the table holds no complete set and a further
// look would pass the end of the table. No real entry has index 0.
inline constexpr int kNoKnownSet = 0;

// Empties entries 1..RecallSize.
void Clear_PC_Recall(RecallTable& PCRecall, const GameState& g);

// Enters the card of cell (on the board), stamped with TurnNo, in face order.
// On a full table it first evicts the first entry with the oldest stamp, even
// when the card is already held. The card is held when this returns.
void Remember_Piece(RecallTable& PCRecall, const GameState& g, int cell);

// Index of the first entry of the first complete set (Equals consecutive
// entries of one face). Without one it gives the first empty entry, or
// kNoKnownSet when that look would reach past the table.
int Find_Known_Set(const RecallTable& PCRecall, const GameState& g);

// Removes the set of the face of cell, which the user has just taken. The
// removal takes Equals entries from the first of that face and always
// clears from entry RecallSize - Equals on, so on a full table the last
// entry goes with the set.
void Forget_Human_Set(RecallTable& PCRecall, const GameState& g, int cell);

// The same removal, for the face of entry k, a set the computer has taken.
void Forget_PC_Set(RecallTable& PCRecall, const GameState& g, int k);
