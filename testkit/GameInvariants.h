// The rules a whole game keeps at every step, checked from outside by the soak tool and the tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Piece.h"
#include "opponent/PCRecall.h"

struct GameState;

// Fed by the surface's pauses, pumps and shows and by the loop that presses for
// the user; remembers the first rule broken. One object watches one game.
class GameInvariants {
public:
    // PCRecall: the computer's table; faceUp(cell): whether the window shows that cell's face at this moment.
    GameInvariants(const GameState& g, const RecallTable& PCRecall, std::function<bool(int cell)> faceUp);

    // A pause settles a step: the recall keeps its rules and every set counted
    // has all its cards taken. A pump may fall between the computer marking a
    // set taken and forgetting it, so it checks only what holds there too:
    // every card is on the board or taken, and no taken card comes back.
    void At_Sleep();
    void At_Pump();
    // No card is turned while taken, nor twice in one turn.
    void At_Show(int cell);
    // The user's turn comes with the default pointer and a fresh pick.
    void Before_Pick(int pointer);
    void After_Pick();
    // Every cell taken exactly once, and all the sets counted.
    void At_End();

    bool Kept() const { return broken_.empty(); }
    // The first rule broken, with the turn it broke in; empty while all hold.
    const std::string& Broken() const { return broken_; }

private:
    void Fit();
    void Check_Taken();
    void Note_Newly_Taken();
    void Check_Recall();
    void Check_Settled();
    void Fail(const std::string& what);

    const GameState& g_;
    const RecallTable& PCRecall_;
    std::function<bool(int)> faceUp_;
    // The tables as the last checks saw them. Most checks find them unchanged,
    // and a comparison of the whole table says so quickly. The recall's rules
    // depend only on it, the board and TurnNo, which only rises: with both
    // tables unchanged since they last held, they hold still.
    std::vector<Piece> board_;
    std::vector<Piece> recall_;
    bool boardMoved_ = true;  // since the recall was last checked
    int takenCount_ = 0;
    std::vector<int> shownTurn_;  // by cell: the TurnNo it was last shown in, 0 never
    std::string broken_;
};
