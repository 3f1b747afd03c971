// The simulated users: what each remembers, and that each presses only cards a user could press.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/GameState.h"
#include "core/Picks.h"
#include "core/Levels.h"
#include "testkit/FakeSurface.h"
#include "testkit/SeededRandom.h"
#include "testkit/UserModel.h"

namespace {

// A dealt board, by default of 40 cards in sets of two: 20 faces, enough for a dozen cards of different faces.
struct Board40 {
    GameState g;
    explicit Board40(int equals = 2, int couples = 20) {
        FakeSurface surface;
        SeededRandom random(9);
        Set_Custom_Level(g, equals, couples, 2);
        Init_Piece_Pos(g, surface, random);
    }
    std::vector<int> Cells_Of(int face) const {
        std::vector<int> cells;
        for (int c = 1; c <= g.CellCount; ++c) {
            if (g.Board[c].Face == face) cells.push_back(c);
        }
        return cells;
    }
    // The cards of face leave the board as a set the user took.
    void Take(int face) {
        for (int c : Cells_Of(face)) Take_Piece(g, c);
        ++g.HumSets;
    }
};

// The user turns cell, as the game shows it: into the turn's picks, then seen.
void Turn(Board40& b, SimulatedUser& user, int cell) {
    Add_Pick(b.g, cell);
    user.Saw(b.g, cell);
}

UserModel Parsed(const char* name) { return *Parse_User(name); }

// Rule: a user who remembers both cards of a face plays them; one who has since seen
// twelve other cards has forgotten the first and turns a card it does not know.
TEST(SimulatedUsers, KnownSetIsPlayedUntilMemoryRunsOut) {
    struct Case {
        UserModel kind;
        int between;  // cards of other faces seen between the two of face 1
        bool knowsSet;
    };
    for (const Case c : {Case{{UserKind::LastShown, 12}, 10, true}, Case{{UserKind::LastShown, 12}, 11, false},
                         Case{UserKind::PerfectMemory, 11, true}, Case{UserKind::PerfectMemory, 18, true}}) {
        SCOPED_TRACE(::testing::Message() << User_Name(c.kind) << ", " << c.between << " cards between");
        Board40 b;
        const auto user = Make_User(c.kind, 1);
        const int first = b.Cells_Of(1)[0];
        const int second = b.Cells_Of(1)[1];
        std::vector<int> between;
        for (int face = 2; face < 2 + c.between; ++face) between.push_back(b.Cells_Of(face)[0]);

        user->Saw(b.g, first);
        for (int cell : between) user->Saw(b.g, cell);
        user->Saw(b.g, second);
        const int press = user->Choose(b.g);
        if (c.knowsSet) {
            EXPECT_TRUE(press == first || press == second) << press;
            Add_Pick(b.g, press);
            EXPECT_EQ(user->Choose(b.g), press == first ? second : first);
        } else {
            // The cards it still remembers are of no use; it explores.
            EXPECT_NE(press, second);
            EXPECT_EQ(std::count(between.begin(), between.end(), press), 0) << press;
        }
    }
}

// Rule: every user presses only cards on the board and not face up in this turn, and reaches each of them.
TEST(SimulatedUsers, PressOnlyPressableCards) {
    for (UserModel kind : kUserModels) {
        SCOPED_TRACE(User_Name(kind));
        Board40 b;
        const auto user = Make_User(kind, 3);
        for (int c = 1; c <= b.g.CellCount; ++c) user->Saw(b.g, c);
        // Four cards left on the board, of four faces, one of them face up.
        std::vector<int> left;
        for (int face = 1; face <= 4; ++face) left.push_back(b.Cells_Of(face)[0]);
        for (int c = 1; c <= b.g.CellCount; ++c) {
            if (std::find(left.begin(), left.end(), c) == left.end()) Take_Piece(b.g, c);
        }
        Add_Pick(b.g, left[0]);
        std::set<int> pressed;
        for (int n = 0; n < 200; ++n) pressed.insert(user->Choose(b.g));
        EXPECT_EQ(pressed, (std::set<int>{left[1], left[2], left[3]}));
    }
}

// Rule: the users that play well play a set they know whole, from any place in their memory,
// and know it only while all its cards are among the last N still on the board.
TEST(SimulatedUsers, KnownSetOfFiveIsPlayedWhole) {
    struct Case {
        const char* user;
        int between;  // cards of other faces seen after the first card of face 1 and before the rest
        bool knowsSet;
    };
    for (const Case c : {Case{"best", 36, true}, Case{"last12", 7, true}, Case{"last12", 8, false},
                         Case{"last40", 35, true}, Case{"last5", 0, true}, Case{"last4", 0, false}}) {
        SCOPED_TRACE(::testing::Message() << c.user << ", " << c.between << " cards between");
        Board40 b(5, 10);
        const auto user = Make_User(Parsed(c.user), 1);
        const auto set = b.Cells_Of(1);
        // Four cards of each other face at most, so that no other set is known whole.
        std::vector<int> between;
        for (int face = 2; static_cast<int>(between.size()) < c.between; ++face) {
            for (int i = 0; i < 4 && static_cast<int>(between.size()) < c.between; ++i) {
                between.push_back(b.Cells_Of(face)[static_cast<std::size_t>(i)]);
            }
        }
        user->Saw(b.g, set[0]);
        for (int cell : between) user->Saw(b.g, cell);
        for (std::size_t i = 1; i < set.size(); ++i) user->Saw(b.g, set[i]);

        std::vector<int> played;
        for (int pick = 1; pick <= b.g.Equals; ++pick) {
            const int press = user->Choose(b.g);
            played.push_back(press);
            Turn(b, *user, press);
        }
        if (c.knowsSet) {
            std::sort(played.begin(), played.end());
            EXPECT_EQ(played, set);
        } else {
            // Its first card is one it does not know: none of the cards it still holds in mind.
            const int firstPress = played.front();
            EXPECT_EQ(std::count(between.begin(), between.end(), firstPress) +
                          std::count(set.begin() + 1, set.end(), firstPress),
                      0)
                << firstPress;
        }
    }
}

// Rule: once a card is up, best turns the known cards of its face only when they make the set
// whole; otherwise, and once two faces are up, it turns a card it has not seen. perfect, the
// weak player kept for comparison, turns known cards of the face up even when they cannot.
TEST(SimulatedUsers, BestTurnsAKnownCardOnlyToCompleteTheSet) {
    struct Case {
        const char* user;
        int known;      // cards of face 1 seen before the turn, the first of them the one now up
        bool faceTwo;   // a card of face 2 is up as well
        bool turnsKnown;
    };
    for (const Case c : {Case{"best", 5, false, true}, Case{"best", 4, false, false}, Case{"best", 2, false, false},
                         Case{"best", 5, true, false}, Case{"last8", 5, false, true}, Case{"last8", 4, false, false},
                         Case{"perfect", 4, false, true}}) {
        SCOPED_TRACE(::testing::Message() << c.user << ", " << c.known << " of the set known"
                                          << (c.faceTwo ? ", two faces up" : ""));
        Board40 b(5, 10);
        const auto user = Make_User(Parsed(c.user), 2);
        const auto set = b.Cells_Of(1);
        // Cards of other faces, but no other face known whole.
        for (int face = 3; face <= 4; ++face) {
            for (int i = 0; i < 2; ++i) user->Saw(b.g, b.Cells_Of(face)[i]);
        }
        for (int i = 0; i < c.known; ++i) user->Saw(b.g, set[i]);
        Turn(b, *user, set[0]);
        if (c.faceTwo) Turn(b, *user, b.Cells_Of(2)[0]);

        const int press = user->Choose(b.g);
        const bool knownOfFace = std::find(set.begin() + 1, set.begin() + c.known, press) != set.begin() + c.known;
        EXPECT_EQ(knownOfFace, c.turnsKnown) << press;
        if (!c.turnsKnown && std::string(c.user) != "perfect") {
            for (int face = 3; face <= 4; ++face) {
                EXPECT_NE(press, b.Cells_Of(face)[0]);
                EXPECT_NE(press, b.Cells_Of(face)[1]);
            }
        }
    }
}

// Rule: lastN holds only cards still on the board (a taken set frees its places at once) and
// counts the cards up in the turn among its N; shownN, kept for comparison, holds taken cards
// too. Here face 1's first card is seen, then other cards; does the user still know it when
// the second card of face 1 comes up?
TEST(SimulatedUsers, LastNForgetsTakenCards) {
    struct Case {
        const char* user;
        bool takeFaceTwo;    // face 2's two cards are seen and then taken
        int otherBefore;     // cards of faces 3.. seen before the turn
        bool knowsFirst;
    };
    for (const Case c : {Case{"last4", true, 2, true}, Case{"shown4", true, 2, false}, Case{"last4", false, 4, false},
                         Case{"last3", false, 1, true}, Case{"last3", false, 2, false}}) {
        SCOPED_TRACE(::testing::Message() << c.user << (c.takeFaceTwo ? ", a set taken" : "") << ", "
                                          << c.otherBefore << " other cards seen");
        Board40 b;
        const auto user = Make_User(Parsed(c.user), 3);
        const int first = b.Cells_Of(1)[0];
        const int second = b.Cells_Of(1)[1];
        user->Saw(b.g, first);
        if (c.takeFaceTwo) {
            for (int cell : b.Cells_Of(2)) user->Saw(b.g, cell);
            b.Take(2);
        }
        std::vector<int> others;
        for (int face = 3; face < 3 + c.otherBefore; ++face) others.push_back(b.Cells_Of(face)[0]);
        for (int cell : others) user->Saw(b.g, cell);
        // The turn's first card is the second of face 1: it takes a place in memory too.
        Turn(b, *user, second);

        const int press = user->Choose(b.g);
        if (c.knowsFirst) {
            EXPECT_EQ(press, first);
        } else {
            EXPECT_NE(press, first);
            EXPECT_EQ(std::count(others.begin(), others.end(), press), 0) << press;
        }
    }
}

// Rule: a user's name reads back as the same user, any memory size from 1 included; other text is refused.
TEST(SimulatedUsers, NamesReadBack) {
    for (const char* name : {"random", "perfect", "best", "last1", "last12", "last400", "shown12", "shown75"}) {
        const auto user = Parse_User(name);
        ASSERT_TRUE(user.has_value()) << name;
        EXPECT_EQ(User_Name(*user), name);
    }
    EXPECT_EQ(Parsed("last40"), (UserModel{UserKind::LastOnBoard, 40}));
    EXPECT_EQ(Parsed("shown12"), (UserModel{UserKind::LastShown, 12}));
    for (const char* name : {"last", "last0", "last-3", "last12x", "lastx", "best1", "Last12", "shown", "", "all"}) {
        EXPECT_FALSE(Parse_User(name).has_value()) << name;
    }
}

}  // namespace
