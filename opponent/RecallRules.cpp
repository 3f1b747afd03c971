/*
 * Checks the recall table against the game state and reports the first broken rule as a readable
 * message, so a test shows where and why it failed.
 */
#include "opponent/RecallRules.h"

#include <vector>

#include "core/Board.h"
#include "core/GameState.h"

std::string Recall_Rule_Broken(const RecallTable& PCRecall, const GameState& g) {
    const auto& r = PCRecall;
    if (r.size() != static_cast<std::size_t>(g.CellCount) + 1) return "table size is not CellCount + 1";
    if (g.RecallSize < g.Equals || g.RecallSize > g.CellCount) return "RecallSize outside Equals..CellCount";
    if (!(r[0] == Piece{})) return "entry 0 written";
    int used = 0;
    while (used < g.RecallSize && r[used + 1].Face != 0) ++used;
    std::vector<bool> held(static_cast<std::size_t>(g.CellCount) + 1, false);
    // Every entry after those in use, up to CellCount, must be wholly empty.
    for (int i = used + 1; i <= g.CellCount; ++i) {
        if (!(r[i] == Piece{})) return "entry " + std::to_string(i) + ": not empty behind the entries in use";
    }
    for (int i = 1; i <= used; ++i) {
        const Piece& p = r[i];
        auto at = [i] { return "entry " + std::to_string(i) + ": "; };
        if (p.Cell < 1 || p.Cell > g.CellCount || Stamp_Of(p) == 0) return at() + "partly filled";
        if (i > 1 && p.Face < r[i - 1].Face) return at() + "face order broken";
        if (held[p.Cell]) return at() + "cell " + std::to_string(p.Cell) + " held twice";
        held[p.Cell] = true;
        if (p.Face != g.Board[p.Cell].Face) return at() + "face differs from the board";
        if (!Is_On_Board(g, p.Cell)) return at() + "holds a taken card";
        // Stamps are TurnNo values, so none may be later than the current turn.
        if (Stamp_Of(p) > g.TurnNo) return at() + "stamp from the future";
    }
    return {};
}
