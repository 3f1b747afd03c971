// A check of the rules the computer's recall table keeps between any two calls, for tests and the soak tool.
#pragma once

#include <string>

#include "opponent/PCRecall.h"

struct GameState;

// Empty when the table keeps every rule; otherwise what is broken, and where.
// Entries in use come first without gaps and fully filled, faces never
// decrease, no cell is held twice, every entry's face is its cell's face,
// and no entry holds a taken card.
std::string Recall_Rule_Broken(const RecallTable& PCRecall, const GameState& g);
