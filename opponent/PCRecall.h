// The computer's bounded memory of the cards it has seen, kept in ascending face order.
#pragma once

struct GameState;

// Empties entries 1..RecallSize.
void Clear_PC_Recall(GameState& g);
