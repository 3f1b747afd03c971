// The memory sweep: the computer against users who keep more and more cards in mind, written out as CSV.
#pragma once

#include <ostream>
#include <vector>

#include "tools/soak/SoakOptions.h"

// The memory sizes tried on a board of cells cards: from 2 up, in steps that
// grow with the size (2 up to 16, then 4, 8, 16, 32 and 64 per step, doubling
// each time the size doubles, so the points spread evenly on a log scale), and
// the whole board as the last, in place of a step less than half a step short of it.
std::vector<int> Memory_Steps(int cells);

// Cards on the board of fixed level 1..3.
int Fixed_Level_Cells(int level);

// Plays user lastN against each level of o.levels at each of its Memory_Steps,
// o.games games at a time, until the standard errors of the computer's share and
// of how often it is ahead are both under o.standardError points (only the latter
// where a game was stopped unfinished: its share is no final figure). Writes the CSV
// to csv (comment lines first, saying how it was made) and its progress and any
// broken rule to log. Returns 1 when a game broke a rule, else 0.
int Run_Memory_Sweep(const SoakOptions& o, std::ostream& csv, std::ostream& log);
