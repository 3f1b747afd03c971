// Speed of the game logic on the largest board: the deal, a computer's turn on a full recall, one remembered card.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/FloorRatios.h"
#include "core/Board.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "opponent/PCRecall.h"
#include "opponent/PCTurn.h"
#include "opponent/RecallRules.h"
#include "tools/sim/CustomLevel.h"
#include "tools/sim/NullBestWins.h"
#include "tools/sim/NullSurface.h"
#include "tools/sim/SeededRandom.h"

namespace {

// 10 equals x 55 couples: 22 rows of 25, 550 cards, and a think depth of 55
// makes the recall as long as the board.
GameState Largest_Board() {
    GameState g;
    Set_Start_Values(g);
    Set_Custom_Level(g, kMaxEquals, kMaxCouples, kMaxCouples);
    NullSurface surface;
    SeededRandom random(1);
    Init_Piece_Pos(g, surface, random);
    g.TurnNo = 1;
    return g;
}

// The largest board with every card in the recall, seen ten to a turn, and one
// set left to play: the computer's turn plays a known set and ends the game.
GameState Full_Recall_Last_Set() {
    GameState g = Largest_Board();
    for (int cell = 1; cell <= g.CellCount; ++cell) {
        g.TurnNo = 1 + (cell - 1) / g.Equals;
        Remember_Piece(g, cell);
    }
    ++g.TurnNo;
    g.HumSets = static_cast<std::int16_t>(g.TotalSets - 1);
    return g;
}

// A full recall of 550 entries whose oldest stamp stands alone in the last
// entry: remembering the card of entry 549 walks every loop of Remember_Piece
// to its end and changes nothing, so the call can be repeated as it is.
GameState Full_Recall_Oldest_Last() {
    GameState g = Largest_Board();
    std::vector<Piece> cards(g.Board.begin() + 1, g.Board.end());
    std::stable_sort(cards.begin(), cards.end(), [](const Piece& a, const Piece& b) { return a.Face < b.Face; });
    for (int i = 1; i <= g.RecallSize; ++i) {
        const Piece& card = cards[static_cast<std::size_t>(i - 1)];
        g.PCRecall[i] = Piece{card.Face, card.Cell, i == g.RecallSize ? 1 : 2};
    }
    g.TurnNo = 3;
    return g;
}

void Floor_Copy_Table(benchmark::State& state) {
    const std::vector<Piece> table = Largest_Board().Board;
    std::vector<Piece> copy = table;
    for (auto _ : state) {
        copy = table;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

void Floor_Copy_State(benchmark::State& state) {
    const GameState prepared = Full_Recall_Last_Set();
    GameState g = prepared;
    for (auto _ : state) {
        g = prepared;
        benchmark::DoNotOptimize(g.PCRecall.data());
        benchmark::ClobberMemory();
    }
}

void Deal_Largest_Board(benchmark::State& state) {
    GameState g = Largest_Board();
    NullSurface surface;
    SeededRandom random(2);
    for (auto _ : state) {
        Init_Piece_Pos(g, surface, random);
        benchmark::DoNotOptimize(g.Board.data());
    }
}

// Each iteration puts the prepared state back first (Floor_Copy_State alone
// measures that) and ends where the game does: the surface's Quit_Game throws.
void Computer_Turn_Full_Recall(benchmark::State& state) {
    const GameState prepared = Full_Recall_Last_Set();
    if (!Recall_Rule_Broken(prepared).empty() || prepared.PCRecall[prepared.RecallSize].Face == 0) {
        state.SkipWithError("the prepared recall is not a full, sound table");
        return;
    }
    GameState g = prepared;
    NullSurface surface;
    SeededRandom random(3);
    NullBestWins bestWins;
    Game game{g, surface, random, bestWins};
    for (auto _ : state) {
        g = prepared;
        try {
            PC_Turn(game);
        } catch (const GameQuit&) {
        }
        benchmark::DoNotOptimize(g.PCSets);
    }
    if (g.PCSets != 1) state.SkipWithError("the turn did not take the set it knew");
}

void Remember_Piece_Full_Table(benchmark::State& state) {
    const GameState prepared = Full_Recall_Oldest_Last();
    GameState g = prepared;
    const int cell = g.PCRecall[g.RecallSize - 1].Cell;
    for (auto _ : state) {
        Remember_Piece(g, cell);
        benchmark::DoNotOptimize(g.PCRecall.data());
        benchmark::ClobberMemory();
    }
    if (!Recall_Rule_Broken(g).empty() || g.PCRecall != prepared.PCRecall) {
        state.SkipWithError("the table changed: the case is not the one meant");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("Floor_Copy_Table", Floor_Copy_Table);
    benchmark::RegisterBenchmark("Floor_Copy_State", Floor_Copy_State);
    benchmark::RegisterBenchmark("Deal_Largest_Board", Deal_Largest_Board);
    benchmark::RegisterBenchmark("Computer_Turn_Full_Recall", Computer_Turn_Full_Recall);
    benchmark::RegisterBenchmark("Remember_Piece_Full_Table", Remember_Piece_Full_Table);
    return Run_With_Floor_Ratios(argc, argv,
                                 {{"Deal_Largest_Board", "Floor_Copy_Table"},
                                  {"Computer_Turn_Full_Recall", "Floor_Copy_State"},
                                  {"Remember_Piece_Full_Table", "Floor_Copy_Table"}});
}
