// The computer's recall table: remembering, eviction, finding a known set and forgetting taken sets.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "core/Board.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "opponent/PCRecall.h"
#include "opponent/RecallRules.h"
#include "testkit/TestGame.h"

namespace {

// Names which of the four recall routines a case calls; Find alone returns a value and should
// leave the table as it was.
enum class Op { Remember, ForgetHuman, ForgetPC, Find };

// One worked example: a board and a table built by State_For, a single call, and the table
// expected afterwards, listed from entry 1 with no gaps.
struct RecallCase {
    const char* name;
    int equals, recallSize, cellCount, turnNo;
    std::vector<Piece> before;  // entries from 1 on, as (face, cell, stamp)
    Op op;
    int arg;                 // the cell, or k for ForgetPC
    int argFace;             // face of the cell argument on the board, when not in the table
    std::vector<Piece> after;
    // Only Find cases set this; the other operations leave -1 and never read it.
    int found = -1;          // Find's expected result
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const RecallCase& c, std::ostream* os) { *os << c.name; }

// A state and the computer's table, as the recall routines take them.
struct Memory {
    GameState g;
    RecallTable PCRecall;
};

// A state whose board carries the faces the table claims, and whose table is `before`.
Memory State_For(const RecallCase& c) {
    // Builds the board so that the routines, which look up faces on the board, agree with the
    // faces the table claims.
    Memory m;
    GameState& g = m.g;
    g.Equals = static_cast<std::uint8_t>(c.equals);
    g.RecallSize = static_cast<std::uint16_t>(c.recallSize);
    g.CellCount = static_cast<std::int16_t>(c.cellCount);
    g.TurnNo = c.turnNo;
    // Both vectors are indexed from 1, so slot 0 stays empty and the size is cellCount + 1.
    g.Board.assign(c.cellCount + 1, Piece{});
    // Every cell starts on the board with face 99; only the table's cells and the argument cell
    // get real faces below.
    for (int i = 1; i <= c.cellCount; ++i) g.Board[i] = Piece{99, static_cast<std::int16_t>(i), kOnBoard};
    m.PCRecall.assign(c.cellCount + 1, Piece{});
    for (std::size_t i = 0; i < c.before.size(); ++i) {
        m.PCRecall[i + 1] = c.before[i];
        g.Board[c.before[i].Cell].Face = c.before[i].Face;
    }
    // A card that is not yet held needs its face on the board, e.g. NotFullNewCardGoesInFaceOrder
    // puts face 4 on cell 3 so it lands between faces 2 and 5.
    if (c.argFace != 0) g.Board[c.arg].Face = static_cast<std::int16_t>(c.argFace);
    return m;
}

// Reads the filled entries up to the first empty face, so it assumes the table is packed from
// entry 1.
std::vector<Piece> Entries(const RecallTable& PCRecall, const GameState& g) {
    std::vector<Piece> out;
    for (int i = 1; i <= g.CellCount && PCRecall[i].Face != 0; ++i) out.push_back(PCRecall[i]);
    return out;
}

// Turns a table into one string, so a mismatch shows the whole table at once rather than entry by
// entry.
std::string Show(const std::vector<Piece>& entries) {
    std::ostringstream out;
    for (const Piece& p : entries) out << "(" << p.Face << "," << p.Cell << "," << Stamp_Of(p) << ")";
    return out.str();
}

class RecallExamples : public ::testing::TestWithParam<RecallCase> {};

// Rule: each call leaves exactly the table worked out by hand for it, quirks included.
TEST_P(RecallExamples, LeaveTheTableWorkedOutByHand) {
    const RecallCase& c = GetParam();
    // The structured binding copies the fresh state out, so each case works on its own board and
    // table.
    auto [g, recall] = State_For(c);
    switch (c.op) {
        case Op::Remember: Remember_Piece(recall, g, c.arg); break;
        case Op::ForgetHuman: Forget_Human_Set(recall, g, c.arg); break;
        case Op::ForgetPC: Forget_PC_Set(recall, g, c.arg); break;
        case Op::Find: EXPECT_EQ(Find_Known_Set(recall, g), c.found); break;
    }
    EXPECT_EQ(Show(Entries(recall, g)), Show(c.after));
    // Entries past the expected ones must be wholly zeroed, not only have face 0.
    for (int i = static_cast<int>(c.after.size()) + 1; i <= c.cellCount; ++i) {
        EXPECT_EQ(recall[i], Piece{}) << "entry " << i << " should be empty";
    }
}

using P = Piece;
// Full at RecallSize 4 with the oldest stamp 1 in entries 1 and 2: remembering new cell 11 (face
// 4) at turn 3 evicts entry 1 only, then enters (4,11,3) first by face order.
const std::vector<Piece> kFullOldestFirst{P{3, 7, 1}, P{5, 2, 1}, P{6, 9, 2}, P{8, 4, 2}};
// Here the oldest entry is the last one, (8,4,1), so eviction frees the end of the table instead
// of the front.
const std::vector<Piece> kFullOldestLast{P{3, 7, 2}, P{5, 2, 2}, P{6, 9, 2}, P{8, 4, 1}};
// Six entries at Equals 2, where face 4 is held twice (cells 5 and 9) and so forms a complete set.
const std::vector<Piece> kFullSixWithSetOf4{P{1, 3, 1}, P{4, 5, 1}, P{4, 9, 2}, P{6, 2, 2}, P{7, 8, 3}, P{9, 1, 3}};

// Each case's name becomes the test name, so a failure points straight to its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecallExamples,
    ::testing::Values(
        // Remember_Piece, every row of its case table.
        RecallCase{"NotFullNewCardGoesInFaceOrder", 2, 4, 20, 2, {P{2, 1, 1}, P{5, 2, 1}}, Op::Remember, 3, 4,
                   {P{2, 1, 1}, P{4, 3, 2}, P{5, 2, 1}}},
        RecallCase{"NotFullHeldCardKeepsItsStamp", 2, 4, 20, 2, {P{2, 1, 1}, P{5, 2, 1}}, Op::Remember, 2, 0,
                   {P{2, 1, 1}, P{5, 2, 1}}},
        RecallCase{"FullEvictsFirstOldestThenEnters", 2, 4, 20, 3, kFullOldestFirst, Op::Remember, 11, 4,
                   {P{4, 11, 3}, P{5, 2, 1}, P{6, 9, 2}, P{8, 4, 2}}},
        RecallCase{"FullHeldCardStillCostsTheOldest", 2, 4, 20, 3, kFullOldestFirst, Op::Remember, 9, 0,
                   {P{5, 2, 1}, P{6, 9, 2}, P{8, 4, 2}}},
        RecallCase{"FullHeldCardThatIsOldestIsEnteredAnew", 2, 4, 20, 3, kFullOldestFirst, Op::Remember, 7, 0,
                   {P{3, 7, 3}, P{5, 2, 1}, P{6, 9, 2}, P{8, 4, 2}}},
        RecallCase{"FullOldestLastIsOverwritten", 2, 4, 20, 3, kFullOldestLast, Op::Remember, 11, 4,
                   {P{3, 7, 2}, P{4, 11, 3}, P{5, 2, 2}, P{6, 9, 2}}},
        RecallCase{"FullOldestLastHeldEarlierChangesNothing", 2, 4, 20, 3, kFullOldestLast, Op::Remember, 9, 0,
                   kFullOldestLast},
        RecallCase{"FullOldestLastHeldThereIsWrittenAgain", 2, 4, 20, 3, kFullOldestLast, Op::Remember, 4, 0,
                   {P{3, 7, 2}, P{5, 2, 2}, P{6, 9, 2}, P{8, 4, 3}}},
        RecallCase{"CarriedEntryReversesAGroupOfEqualFaces", 2, 6, 20, 3,
                   {P{2, 5, 1}, P{5, 1, 1}, P{5, 8, 2}, P{7, 3, 2}}, Op::Remember, 10, 4,
                   {P{2, 5, 1}, P{4, 10, 3}, P{5, 8, 2}, P{5, 1, 1}, P{7, 3, 2}}},
        RecallCase{"StampsPast32767StillEvictTheOldest", 2, 4, 20, 40001,
                   {P{3, 7, 40000}, P{5, 2, 39999}, P{6, 9, 40000}, P{8, 4, 40000}}, Op::Remember, 11, 9,
                   {P{3, 7, 40000}, P{6, 9, 40000}, P{8, 4, 40000}, P{9, 11, 40001}}},
        // The removals.
        RecallCase{"FullTableLosesItsLastEntryWithTheSet", 2, 6, 20, 3, kFullSixWithSetOf4, Op::ForgetHuman, 5, 0,
                   {P{1, 3, 1}, P{6, 2, 2}, P{7, 8, 3}}},
        RecallCase{"NotFullTableLosesOnlyTheSet", 2, 6, 20, 3,
                   {P{1, 3, 1}, P{4, 5, 1}, P{4, 9, 2}, P{6, 2, 2}, P{7, 8, 3}}, Op::ForgetHuman, 9, 0,
                   {P{1, 3, 1}, P{6, 2, 2}, P{7, 8, 3}}},
        RecallCase{"ComputersSetByAnEntryOfItsFace", 2, 6, 20, 3, kFullSixWithSetOf4, Op::ForgetPC, 3, 0,
                   {P{1, 3, 1}, P{6, 2, 2}, P{7, 8, 3}}},
        RecallCase{"ShortGroupTakesItsNeighbours", 3, 6, 30, 2,
                   {P{1, 1, 1}, P{2, 2, 1}, P{4, 4, 1}, P{5, 5, 1}, P{6, 6, 1}}, Op::ForgetHuman, 2, 0,
                   {P{1, 1, 1}, P{6, 6, 1}}},
        RecallCase{"DepthOneClearsFromTheSetToTheEnd", 2, 2, 20, 2, {P{2, 3, 1}, P{5, 6, 1}}, Op::ForgetHuman, 6, 0,
                   {P{2, 3, 1}}},
        RecallCase{"DepthOneSetInFirstEntryEmptiesAll", 2, 2, 20, 2, {P{5, 3, 1}, P{5, 6, 1}}, Op::ForgetPC, 2, 0,
                   {}},
        // Find_Known_Set.
        RecallCase{"FindsTheFirstCompleteSet", 2, 6, 20, 3, {P{1, 3, 1}, P{4, 5, 1}, P{4, 9, 2}, P{6, 2, 2}},
                   Op::Find, 0, 0, {P{1, 3, 1}, P{4, 5, 1}, P{4, 9, 2}, P{6, 2, 2}}, 2},
        RecallCase{"WithoutASetGivesTheFirstEmptyEntry", 2, 6, 20, 3, {P{1, 3, 1}, P{4, 5, 1}, P{6, 2, 2}}, Op::Find,
                   0, 0, {P{1, 3, 1}, P{4, 5, 1}, P{6, 2, 2}}, 4},
        RecallCase{"EmptyTableGivesOne", 2, 6, 20, 3, {}, Op::Find, 0, 0, {}, 1},
        RecallCase{"SetInTheLastEntriesIsFound", 2, 4, 20, 3, {P{1, 3, 1}, P{4, 5, 1}, P{6, 2, 2}, P{6, 9, 2}},
                   Op::Find, 0, 0, {P{1, 3, 1}, P{4, 5, 1}, P{6, 2, 2}, P{6, 9, 2}}, 3},
        RecallCase{"NoSetNearTheEndReadsNothingPastTheTable", 3, 5, 6, 3,
                   {P{1, 1, 1}, P{2, 2, 1}, P{3, 3, 1}, P{4, 4, 1}, P{5, 5, 1}}, Op::Find, 0, 0,
                   {P{1, 1, 1}, P{2, 2, 1}, P{3, 3, 1}, P{4, 4, 1}, P{5, 5, 1}}, kNoKnownSet}),
    [](const auto& info) { return std::string(info.param.name); });

// Rule: a card remembered twice is held once.
TEST(RememberPiece, TwiceHoldsTheCardOnce) {
    // Runs once with room to spare and once with a full table where cell 4 holds the oldest stamp,
    // 2 at turn 5.
    for (const bool full : {false, true}) {
        // argFace is 0 because cell 4 is already in the table and the board gets its face from
        // there.
        RecallCase c{"", 2, 4, 20, 5, {}, Op::Remember, 4, 0, {}};
        c.before = full ? std::vector<Piece>{P{1, 1, 3}, P{2, 2, 3}, P{3, 3, 3}, P{4, 4, 2}}
                        : std::vector<Piece>{P{1, 1, 3}, P{4, 4, 2}};
        auto [g, recall] = State_For(c);
        Remember_Piece(recall, g, 4);
        Remember_Piece(recall, g, 4);
        int held = 0;
        // Counts the entries for cell 4; any count other than 1 means the second call added or
        // lost a copy.
        for (const Piece& p : Entries(recall, g)) held += p.Cell == 4 ? 1 : 0;
        EXPECT_EQ(held, 1) << (full ? "full" : "not full");
        // An empty string from Recall_Rule_Broken means every table rule held.
        EXPECT_EQ(Recall_Rule_Broken(recall, g), "");
    }
}

// A set size and a count of faces, from which a custom board shape is derived.
struct Board {
    int equals, couples;
};

// Rule: whatever sequence of remembering and forgetting the turns make, the table keeps its rules
// and a remembered card is held afterwards. Prints its seed so a failure can be replayed.
TEST(RecallProperties, RandomSequencesKeepEveryRule) {
    // Spans set sizes from 2 to 10, so both pair boards and large sets are exercised.
    std::vector<Board> boards{{2, 32}, {5, 45}, {8, 50}, {2, 10}, {10, 55}, {3, 12}, {7, 49}, {4, 20}};
    // A fresh seed each run; the trace prints it with any failure, so the run can be repeated by
    // fixing the seed.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    int calls = 0;
    for (int game = 0; game < 400; ++game) {
        const Board b = boards[game % boards.size()];
        // The game's own random source is seeded from rng, so the whole run depends on the one
        // printed seed.
        TestGame t(rng());
        GameState& g = t.state;
        g.Equals = static_cast<std::uint8_t>(b.equals);
        g.Couples = static_cast<std::uint8_t>(b.couples);
        const BoardShape shape = Custom_Board_Shape(b.equals, b.couples);
        g.Rows = shape.rows;
        g.Cols = shape.cols;
        // The table holds a whole number of turns' cards: e.g. Equals 5 with depth 3 gives 15
        // entries.
        const int depth = std::uniform_int_distribution<int>(1, b.couples)(rng);
        g.RecallSize = static_cast<std::uint16_t>(depth * b.equals);
        Init_Piece_Pos(g, t.surface, t.random);
        RecallTable& recall = t.pc.PCRecall;
        t.pc.New_Deal(g);
        g.TurnNo = 1;

        auto takeFace = [&](int face) {
            for (int i = 1; i <= g.CellCount; ++i) {
                if (g.Board[i].Face == face) Take_Piece(g, i);
            }
        };
        std::vector<int> left;
        // A game stops at 300 steps or earlier once no card is left on the board.
        for (int step = 0; step < 300; ++step) {
            left.clear();
            for (int i = 1; i <= g.CellCount; ++i) {
                if (Is_On_Board(g, i)) left.push_back(i);
            }
            if (left.empty()) break;
            // About one step in three advances the turn, so several entries share a stamp and
            // eviction ties are exercised.
            if (rng() % 3 == 0) ++g.TurnNo;
            const int roll = static_cast<int>(rng() % 10);
            const int held = static_cast<int>(Entries(recall, g).size());
            // Rolls 0 to 7 remember a card; 8 and 9 forget a set, but only when the table holds
            // something to forget.
            if (roll < 8 || held == 0) {
                // Draws only cards still on the board, as a turn would.
                const int cell = left[rng() % left.size()];
                Remember_Piece(recall, g, cell);
                bool found = false;
                for (const Piece& p : Entries(recall, g)) found = found || p.Cell == cell;
                ASSERT_TRUE(found) << "cell " << cell << " not held after Remember_Piece";
            } else {
                // Picks a filled entry; its face is read before forgetting because the forget call
                // removes the entry.
                const int k = 1 + static_cast<int>(rng() % held);
                const int face = recall[k].Face;
                if (roll == 8) {
                    // The human form is given a card's cell, the computer's form an entry number.
                    Forget_Human_Set(recall, g, recall[k].Cell);
                } else {
                    Forget_PC_Set(recall, g, k);
                }
                // Takes every card of that face off the board, so later draws never bring back
                // cards of a forgotten set.
                takeFace(face);
            }
            ++calls;
            const std::string broken = Recall_Rule_Broken(recall, g);
            ASSERT_EQ(broken, "") << "game " << game << " step " << step << ", " << b.equals << "x" << b.couples
                                  << " recall " << g.RecallSize;
        }
    }
    // Makes sure the games were not all cut short, so the rule checks actually ran on many
    // sequences.
    EXPECT_GT(calls, 10000);
}

}  // namespace
