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
#include "flow/GameFlow.h"
#include "opponent/PCPlayer.h"
#include "opponent/PCRecall.h"
#include "opponent/RecallRules.h"
#include "testkit/NullBestWins.h"
#include "testkit/RecordingSettings.h"
#include "testkit/FakeSurface.h"
#include "testkit/SeededRandom.h"

namespace {

// 10 equals x 55 couples: 22 rows of 25, 550 cards, and a think depth of 55
// makes the recall as long as the board.
GameState Largest_Board() {
    GameState g;
    Set_Start_Values(g);
    Set_Custom_Level(g, kMaxEquals, kMaxCouples, kMaxCouples);
    FakeSurface surface;
    surface.recording = false;
    surface.everyAnswer = false;
    SeededRandom random(1);
    Init_Piece_Pos(g, surface, random);
    g.TurnNo = 1;
    return g;
}

// A game and the computer's memory of it, copied together.
struct Position {
    GameState g;
    PCPlayer pc;
};

Position Largest_Position() {
    Position p{Largest_Board(), {}};
    p.pc.New_Deal(p.g);
    return p;
}

// The largest board with every card in the recall, seen ten to a turn, and one
// set left to play: the computer's turn plays a known set and ends the game.
Position Full_Recall_Last_Set() {
    Position p = Largest_Position();
    GameState& g = p.g;
    for (int cell = 1; cell <= g.CellCount; ++cell) {
        g.TurnNo = 1 + (cell - 1) / g.Equals;
        Remember_Piece(p.pc.PCRecall, g, cell);
    }
    ++g.TurnNo;
    g.HumSets = static_cast<std::int16_t>(g.TotalSets - 1);
    return p;
}

// A full recall of 550 entries whose oldest stamp stands alone in the last
// entry: remembering the card of entry 549 walks every loop of Remember_Piece
// to its end and changes nothing, so the call can be repeated as it is.
Position Full_Recall_Oldest_Last() {
    Position p = Largest_Position();
    GameState& g = p.g;
    std::vector<Piece> cards(g.Board.begin() + 1, g.Board.end());
    std::stable_sort(cards.begin(), cards.end(), [](const Piece& a, const Piece& b) { return a.Face < b.Face; });
    for (int i = 1; i <= g.RecallSize; ++i) {
        const Piece& card = cards[static_cast<std::size_t>(i - 1)];
        p.pc.PCRecall[i] = Recall_Entry(card, i == g.RecallSize ? 1 : 2);
    }
    g.TurnNo = 3;
    return p;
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
    const Position prepared = Full_Recall_Last_Set();
    Position p = prepared;
    for (auto _ : state) {
        p = prepared;
        benchmark::DoNotOptimize(p.pc.PCRecall.data());
        benchmark::ClobberMemory();
    }
}

void Deal_Largest_Board(benchmark::State& state) {
    GameState g = Largest_Board();
    FakeSurface surface;
    surface.recording = false;
    surface.everyAnswer = false;
    SeededRandom random(2);
    for (auto _ : state) {
        Init_Piece_Pos(g, surface, random);
        benchmark::DoNotOptimize(g.Board.data());
    }
}

// Each iteration puts the prepared state back first (Floor_Copy_State alone
// measures that) and ends where the game does: the surface's Quit_Game throws.
void Computer_Turn_Full_Recall(benchmark::State& state) {
    const Position prepared = Full_Recall_Last_Set();
    if (!Recall_Rule_Broken(prepared.pc.PCRecall, prepared.g).empty() ||
        prepared.pc.PCRecall[prepared.g.RecallSize].Face == 0) {
        state.SkipWithError("the prepared recall is not a full, sound table");
        return;
    }
    Position p = prepared;
    FakeSurface surface;
    surface.recording = false;
    surface.everyAnswer = false;
    SeededRandom random(3);
    NullBestWins bestWins;
    RecordingSettings settings;
    Game game{p.g, surface, random, bestWins, p.pc, settings};
    for (auto _ : state) {
        p = prepared;
        try {
            Play_PC_Turn(game);
        } catch (const ProgramEnded&) {
        }
        benchmark::DoNotOptimize(p.g.PCSets);
    }
    if (p.g.PCSets != 1) state.SkipWithError("the turn did not take the set it knew");
}

void Remember_Piece_Full_Table(benchmark::State& state) {
    const Position prepared = Full_Recall_Oldest_Last();
    Position p = prepared;
    const int cell = p.pc.PCRecall[p.g.RecallSize - 1].Cell;
    for (auto _ : state) {
        Remember_Piece(p.pc.PCRecall, p.g, cell);
        benchmark::DoNotOptimize(p.pc.PCRecall.data());
        benchmark::ClobberMemory();
    }
    if (!Recall_Rule_Broken(p.pc.PCRecall, p.g).empty() || p.pc.PCRecall != prepared.pc.PCRecall) {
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
