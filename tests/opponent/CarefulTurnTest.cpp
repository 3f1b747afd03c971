// The careful computer of Match Me: which cards it turns with what it holds in mind, and only at Match Me.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/HumanTurn.h"
#include "core/Levels.h"
#include "core/MatchMe.h"
#include "opponent/PCRecall.h"
#include "opponent/RecallRules.h"
#include "testkit/TestGame.h"
#include "testkit/TurnHelpers.h"

namespace {

// A card named by its face and which of that face's cards it is (in cell order), so a case reads the same on any
// deal.
struct Card {
    int face;
    int nth;
};

struct CarefulCase {
    const char* name;
    int equals;   // 2 plays the Match Me board itself; more, a Custom board of that set size
    int couples;  // Custom boards only
    int recall;   // cards it keeps in mind
    std::vector<Card> remembered;  // seen in this order, one turn each, before the computer's turn
    std::vector<int> takenByUser;  // faces whose sets the user takes, pressing them, after the remembering
    std::vector<Card> draws;       // the cells its random draws give, in order
    std::vector<Card> turned;      // the cards it turns, in order: slot 1, 2, ...
    bool set;                      // the turned cards are taken
};

const CarefulCase kCarefulCases[] = {
    {"KnowsAWholeSet", 2, 0, 12, {{3, 0}, {5, 0}, {3, 1}}, {}, {}, {{3, 1}, {3, 0}}, true},
    // The levels' computer misses a set in the last entries of a full table; a careful person does not.
    {"KnowsAWholeSetInTheLastEntries", 2, 0, 4, {{1, 0}, {2, 0}, {9, 0}, {9, 1}}, {}, {}, {{9, 1}, {9, 0}}, true},
    {"KnowsNone", 2, 0, 12, {}, {}, {{4, 0}, {6, 0}}, {{4, 0}, {6, 0}}, false},
    {"FirstCardMatchesARememberedOne", 2, 0, 12, {{7, 1}, {2, 0}}, {}, {{7, 0}}, {{7, 0}, {7, 1}}, true},
    // Draws of cards it holds in mind are drawn again, for the first card and for the second.
    {"FirstCardMatchesNone", 2, 0, 12, {{7, 1}, {2, 0}}, {}, {{7, 1}, {3, 0}, {2, 0}, {5, 0}}, {{3, 0}, {5, 0}},
     false},
    // The ones it holds go in the order they stand in its memory.
    {"FirstCardMatchesSeveralAndCompletesTheSet", 5, 20, 15, {{4, 3}, {4, 1}, {6, 0}, {4, 4}, {4, 2}}, {},
     {{4, 0}}, {{4, 0}, {4, 3}, {4, 1}, {4, 4}, {4, 2}}, true},
    // It turns the one it holds, then cards it does not hold in mind, hoping for the last.
    {"FirstCardMatchesOneOfTwoMissing", 3, 12, 6, {{4, 1}, {8, 0}}, {}, {{4, 0}, {8, 0}, {4, 2}},
     {{4, 0}, {4, 1}, {4, 2}}, true},
    {"FirstCardMatchesOneThenAMiss", 3, 12, 6, {{4, 1}}, {}, {{4, 0}, {6, 0}}, {{4, 0}, {4, 1}, {6, 0}}, false},
    // Once two faces are up no set can come: a held card of the face just turned (6) is not turned.
    {"AfterAMissOnlyUnknownCards", 4, 10, 8, {{6, 1}, {2, 0}}, {}, {{3, 0}, {2, 0}, {6, 0}, {6, 1}, {9, 0}, {10, 0}},
     {{3, 0}, {6, 0}, {9, 0}, {10, 0}}, false},
    // The user takes the set of face 5, which it knew whole: the set is not played, its cards are not drawn.
    {"RememberedSetTakenMeanwhile", 2, 0, 12, {{5, 0}, {8, 0}, {5, 1}}, {5}, {{5, 0}, {8, 1}},
     {{8, 1}, {8, 0}}, true},
    {"RememberedCardTakenMeanwhile", 3, 12, 6, {{5, 1}, {8, 0}}, {5}, {{5, 0}, {5, 2}, {8, 1}, {8, 0}, {9, 0}},
     {{8, 1}, {8, 0}, {9, 0}}, false},
};

void PrintTo(const CarefulCase& c, std::ostream* os) { *os << c.name; }

class CarefulTurn : public ::testing::TestWithParam<CarefulCase> {};

struct Turned {
    int cell, slot;
};

std::vector<Turned> Turned_Cards(const FakeSurface& s) {
    std::vector<Turned> out;
    for (const auto& call : s.calls) {
        int col = 0, row = 0, cell = 0, slot = 0;
        if (std::sscanf(call.text.c_str(), "Show_Piece(%d,%d,%d,%d)", &col, &row, &cell, &slot) == 4) {
            out.push_back({cell, slot});
        }
    }
    return out;
}

// Rule: with a whole set in mind it plays it; else it turns a card it does not hold in mind, then while the cards up
// show one face the ones of that face it holds in mind, then again cards it does not hold in mind; each card is told
// to a screen reader as it is shown, and a set taken is told as the levels' computer's is.
TEST_P(CarefulTurn, TurnsWhatACarefulPersonTurns) {
    const CarefulCase c = GetParam();
    TestGame t;
    GameState& g = t.state;
    if (c.equals == 2) {
        Set_Match_Me_Level(g);
    } else {
        Set_Custom_Level(g, c.equals, c.couples, 1);
    }
    g.RecallSize = static_cast<std::uint16_t>(c.recall);
    t.Deal_User_Begins();
    if (c.equals == 2) {
        ASSERT_EQ(t.pc.Strategy, PCStrategy::Careful) << "Match Me's deal chooses the careful computer";
    } else {
        t.pc.Strategy = PCStrategy::Careful;
    }
    auto cell = [&](Card k) { return Cells_Of_Face(g, k.face).at(static_cast<std::size_t>(k.nth)); };
    for (Card k : c.remembered) {
        Remember_Piece(t.pc.PCRecall, g, cell(k));
        ++g.TurnNo;
    }
    for (int face : c.takenByUser) {
        Open_Human_Turn(g);
        for (int each : Cells_Of_Face(g, face)) {
            Human_Pick(t.game, Col_Of(g, each), Row_Of(g, each));
        }
        ASSERT_TRUE(Is_Taken(g, Cells_Of_Face(g, face)[0])) << "the user took face " << face;
    }
    std::deque<float> draws;
    for (Card k : c.draws) draws.push_back(Draw_For(cell(k), g.CellCount));
    t.random.afterReseed[t.random.reseeds + 1] = draws;
    const int drawsBefore = t.random.draws;
    const int pcSets = g.PCSets;
    t.surface.ClearCalls();

    const TurnEnd end = t.pc.Play_Turn(t.game);

    const std::vector<Turned> turned = Turned_Cards(t.surface);
    ASSERT_EQ(turned.size(), c.turned.size());
    for (std::size_t j = 0; j < turned.size(); ++j) {
        EXPECT_EQ(turned[j].cell, cell(c.turned[j])) << "card " << j + 1;
        EXPECT_EQ(turned[j].slot, static_cast<int>(j) + 1) << "card " << j + 1;
        // The last card of a set tells the set, by its place.
        const bool setsCard = c.set && j + 1 == turned.size();
        const int at = t.surface.IndexOf(setsCard ? "Announce(place " + std::to_string(turned[j].cell) + ", my set.)"
                                                  : "Announce(cell " + std::to_string(turned[j].cell) + ")");
        EXPECT_EQ(at, t.surface.IndexOf("Show_Piece(" + std::to_string(Col_Of(g, turned[j].cell)) + "," +
                                        std::to_string(Row_Of(g, turned[j].cell)) + "," +
                                        std::to_string(turned[j].cell) + "," + std::to_string(j + 1) + ")") + 1)
            << "card " << j + 1 << " told as it is shown";
    }
    EXPECT_EQ(t.random.draws - drawsBefore, static_cast<int>(c.draws.size())) << "every scripted draw used";
    EXPECT_EQ(end, c.set ? TurnEnd::SetTaken : TurnEnd::NoSet);
    EXPECT_EQ(g.PCSets, pcSets + (c.set ? 1 : 0));
    const int face = g.Board[cell(c.turned[0])].Face;
    for (int each : Cells_Of_Face(g, face)) EXPECT_EQ(Is_Taken(g, each), c.set) << "cell " << each;
    EXPECT_EQ(t.surface.Count("Announce(place " + std::to_string(turned.back().cell) + ", my set.)"), c.set ? 1 : 0);
    EXPECT_EQ(Recall_Rule_Broken(t.pc.PCRecall, g), "");
    // Every card it turned is held in mind afterwards, unless its set was taken.
    for (const Turned& k : turned) {
        bool held = false;
        for (int i = 1; i <= g.RecallSize; ++i) held = held || t.pc.PCRecall[i].Cell == k.cell;
        EXPECT_EQ(held, !c.set) << "cell " << k.cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CarefulTurn, ::testing::ValuesIn(kCarefulCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rule: every deal chooses the computer from the level: the careful one at Match Me only.
TEST(CarefulTurn, OnlyMatchMeDealsTheCarefulComputer) {
    TestGame t;
    for (int level : {kMatchMeLevel, 1, 2, 3, kCustomLevel, kMatchMeLevel, 1}) {
        if (level == kMatchMeLevel) {
            Set_Match_Me_Level(t.state);
        } else if (level == kCustomLevel) {
            Set_Custom_Level(t.state, 3, 12, 2);
        } else {
            Set_Fixed_Level(t.state, level);
        }
        t.Deal_User_Begins();
        EXPECT_EQ(t.pc.Strategy, level == kMatchMeLevel ? PCStrategy::Careful : PCStrategy::KnownSetOrRandom)
            << "level " << level;
    }
}

}  // namespace
