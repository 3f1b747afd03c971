// The simulated users: what each remembers, and that each presses only cards a user could press.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/Board.h"
#include "core/GameState.h"
#include "core/Picks.h"
#include "core/Levels.h"
#include "tools/sim/NullSurface.h"
#include "tools/sim/SeededRandom.h"
#include "tools/sim/UserKind.h"

namespace {

// A dealt board of 40 cards in sets of two: 20 faces, enough for a dozen cards of different faces.
struct Board40 {
    GameState g;
    Board40() {
        NullSurface surface;
        SeededRandom random(9);
        Set_Custom_Level(g, 2, 20, 2);
        Init_Piece_Pos(g, surface, random);
    }
    std::vector<int> Cells_Of(int face) const {
        std::vector<int> cells;
        for (int c = 1; c <= g.CellCount; ++c) {
            if (g.Board[c].Face == face) cells.push_back(c);
        }
        return cells;
    }
};

// Rule: a user who remembers both cards of a face plays them; one who has since seen
// twelve other cards has forgotten the first and turns a card it does not know.
TEST(SimulatedUsers, KnownSetIsPlayedUntilMemoryRunsOut) {
    struct Case {
        UserKind kind;
        int between;  // cards of other faces seen between the two of face 1
        bool knowsSet;
    };
    for (const Case c : {Case{UserKind::LastTwelve, 10, true}, Case{UserKind::LastTwelve, 11, false},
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
    for (UserKind kind : kUserKinds) {
        SCOPED_TRACE(User_Name(kind));
        Board40 b;
        const auto user = Make_User(kind, 3);
        for (int c = 1; c <= b.g.CellCount; ++c) user->Saw(b.g, c);
        // Four cards left on the board, of four faces, one of them face up.
        std::vector<int> left;
        for (int face = 1; face <= 4; ++face) left.push_back(b.Cells_Of(face)[0]);
        for (int c = 1; c <= b.g.CellCount; ++c) {
            if (std::find(left.begin(), left.end(), c) == left.end()) b.g.Board[c].Mark = -1;
        }
        Add_Pick(b.g, left[0]);
        std::set<int> pressed;
        for (int n = 0; n < 200; ++n) pressed.insert(user->Choose(b.g));
        EXPECT_EQ(pressed, (std::set<int>{left[1], left[2], left[3]}));
    }
}

}  // namespace
