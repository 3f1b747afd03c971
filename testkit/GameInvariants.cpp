/*
 * Watches a running game from its hooks and keeps the first broken rule in broken_. It holds
 * copies of the board and the computer's recall as last checked: Check_Taken compares the live
 * board to its copy and counts newly taken cards, Check_Recall reruns the recall rules only when
 * either table moved, and Check_Settled adds that taken cards equal counted sets times Equals.
 * Each check that uses the copies calls Fit first.
 */
#include "testkit/GameInvariants.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "core/Board.h"
#include "core/GameState.h"
#include "core/WindowSurface.h"
#include "opponent/RecallRules.h"

GameInvariants::GameInvariants(const GameState& g, const RecallTable& PCRecall, std::function<bool(int)> faceUp)
    : g_(g), PCRecall_(PCRecall), faceUp_(std::move(faceUp)) {}

namespace {
static_assert(std::has_unique_object_representations_v<Piece>, "compared byte by byte");
bool Same(const std::vector<Piece>& a, const std::vector<Piece>& b) {
    // Piece is three plain integers without padding, so equal bytes are equal entries.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Piece)) == 0;
}
}  // namespace

// The tables exist only once the game is dealt, which is before any hook can run.
void GameInvariants::Fit() {
    // An equal size is taken to mean the same game, so the copies are kept.
    if (board_.size() == g_.Board.size()) return;
    board_ = g_.Board;
    for (Piece& p : board_) Put_Back(p);  // as dealt, so that cards taken by now are looked at
    recall_.clear();
    boardMoved_ = true;
    takenCount_ = 0;
    shownTurn_.assign(g_.Board.size(), 0);
}

void GameInvariants::Fail(const std::string& what) {
    // Only the first failure is kept, so Broken names the earliest.
    if (broken_.empty()) broken_ = what + " (turn " + std::to_string(g_.TurnNo) + ")";
}

void GameInvariants::Check_Taken() {
    Fit();
    if (!Same(g_.Board, board_)) {
        Note_Newly_Taken();
        board_ = g_.Board;
        boardMoved_ = true;
    }
    if (g_.HumSets + g_.PCSets > g_.TotalSets) Fail("more sets counted than the game has");
}

void GameInvariants::Note_Newly_Taken() {
    for (int c = 1; c <= g_.CellCount; ++c) {
        const bool takenNow = Is_Taken(g_, c);
        // board_ still holds the previous state here, which is why Check_Taken copies the live
        // board only after this runs.
        const bool takenBefore = Is_Taken(board_[c]);
        // The board's Mark and the recall's turn stamp share one field: a stamp written here reads as neither.
        if (!takenNow && !Is_On_Board(g_, c)) {
            Fail("cell " + std::to_string(c) + ": Mark " + std::to_string(g_.Board[c].Mark) +
                 " is neither on the board nor taken");
        }
        if (takenBefore && !takenNow) Fail("cell " + std::to_string(c) + " came back to the board");
        // Only cards taken since the last check go on, so each card is counted once in all.
        if (!takenNow || takenBefore) continue;
        // faceUp_ is asked now, so a card must still be shown at the check that first sees it
        // taken.
        if (!faceUp_(c)) Fail("cell " + std::to_string(c) + " was taken without being face up");
        ++takenCount_;
    }
}

void GameInvariants::Check_Recall() {
    // Both tables unchanged means the last verdict stands; Check_Taken sets boardMoved_ whenever
    // the board copy changes.
    if (!boardMoved_ && Same(PCRecall_, recall_)) return;
    const std::string broken = Recall_Rule_Broken(PCRecall_, g_);
    if (!broken.empty()) Fail("recall: " + broken);
    recall_ = PCRecall_;
    boardMoved_ = false;
}

void GameInvariants::Check_Settled() {
    Check_Taken();
    Check_Recall();
    // For example, at Equals 2 with 3 sets counted in all, exactly 6 taken cards must have been
    // seen.
    if (takenCount_ != (g_.HumSets + g_.PCSets) * g_.Equals) {
        Fail(std::to_string(takenCount_) + " cards taken for " + std::to_string(g_.HumSets + g_.PCSets) + " sets");
    }
}

void GameInvariants::At_Sleep() { Check_Settled(); }

void GameInvariants::At_Pump() { Check_Taken(); }

void GameInvariants::At_Show(int cell) {
    Fit();
    if (!Is_On_Board(g_, cell)) Fail("taken cell " + std::to_string(cell) + " was turned");
    // Stamping the turn instead of a flag means nothing needs clearing when a new turn starts.
    if (shownTurn_[cell] == g_.TurnNo) Fail("cell " + std::to_string(cell) + " was turned twice in one turn");
    shownTurn_[cell] = g_.TurnNo;
}

void GameInvariants::Before_Pick(int pointer) {
    if (pointer != PointerShape::Default) Fail("the user's turn came with a busy pointer");
    // PickNo above Equals means the finished turn is still closing, like the Beginner busy moment
    // with PickNo 3.
    if (g_.PickNo > g_.Equals) Fail("the user's turn came while the last one was closing");
}

void GameInvariants::After_Pick() { Check_Settled(); }

void GameInvariants::At_End() {
    Check_Settled();
    if (g_.HumSets + g_.PCSets != g_.TotalSets) Fail("the game ended with sets left");
    // Each card was counted once when first seen taken, so a finished game must reach CellCount.
    if (takenCount_ != g_.CellCount) Fail("the game ended with cards on the board");
}
