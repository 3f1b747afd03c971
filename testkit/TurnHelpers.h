// Small helpers for tests that play turns: finding cells by face and scripting the computer's draws.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/GameState.h"
#include "testkit/ScriptedRandom.h"

// A draw value that Draw_Cell turns into exactly this cell.
inline float Draw_For(int cell, int cellCount) { return static_cast<float>(cell) / static_cast<float>(cellCount); }

// The computer's draws at its next turns, one list of cells per turn (each turn reseeds first).
inline void Script_Computer_Draws(ScriptedRandom& random, int cellCount, const std::vector<std::vector<int>>& turns) {
    int reseed = random.reseeds + 1;
    for (const auto& cells : turns) {
        std::deque<float> draws;
        for (int c : cells) draws.push_back(Draw_For(c, cellCount));
        random.afterReseed[reseed++] = draws;
    }
}

// Cells (in cell order) showing this face.
inline std::vector<int> Cells_Of_Face(const GameState& g, int face) {
    std::vector<int> out;
    for (int i = 1; i <= g.CellCount; ++i) {
        if (g.Board[i].Face == face) out.push_back(i);
    }
    return out;
}

// The first cell after `cell` that shows another face: a second pick that makes no set.
inline int Cell_Of_Another_Face(const GameState& g, int cell) {
    int other = cell + 1;
    while (g.Board[other].Face == g.Board[cell].Face) ++other;
    return other;
}

// A Beginner game one set from its end: every card but face 1's taken, the user holding `userSets` of the other 31
// sets and the computer the rest. The cells of face 1, still to take.
inline std::vector<int> Leave_The_Last_Set(GameState& g, int userSets) {
    for (int i = 1; i <= g.CellCount; ++i) {
        if (g.Board[i].Face != 1) Take_Piece(g, i);
    }
    g.HumSets = static_cast<std::int16_t>(userSets);
    g.PCSets = static_cast<std::int16_t>(g.TotalSets - 1 - userSets);
    return Cells_Of_Face(g, 1);
}

// count cells with pairwise different faces, the first ones found in cell order.
inline std::vector<int> Cells_Of_Different_Faces(const GameState& g, int count, int skipFaces = 0) {
    std::vector<int> out;
    std::vector<int> seen;
    for (int i = 1; i <= g.CellCount && static_cast<int>(out.size()) < count; ++i) {
        const int f = g.Board[i].Face;
        if (!Is_On_Board(g, i) || f <= skipFaces) continue;
        bool dup = false;
        for (int s : seen) dup = dup || s == f;
        if (dup) continue;
        seen.push_back(f);
        out.push_back(i);
    }
    return out;
}

// A level and a flip time, for the tables of turn timings.
struct TimingCase {
    int level;
    float flip;
};

// The timings both players' turns are checked at: every level, and the flip times around the default.
inline const TimingCase kTimingCases[] = {{1, 1.0f}, {1, 0.5f}, {2, 0.75f}, {3, 2.0f}, {1, 3.0f}};

inline std::string Timing_Name(const TimingCase& c) {
    return "Level" + std::to_string(c.level) + "Flip" + std::to_string(static_cast<int>(c.flip * 1000)) + "ms";
}
