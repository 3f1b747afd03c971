// What the board picture shows: the plain grid right after a deal, each cell's state on every later paint.
#include <gtest/gtest.h>

#include <QFrame>
#include <array>
#include <string>

#include "core/Board.h"
#include "testkit/TurnHelpers.h"
#include "tests/ui/WindowFixture.h"

namespace {

constexpr int kBackground = 192;

// Greys across the middle of a cell, from its left edge (pixel 0) to its last pixel (27), one pixel for every
// 15 twips. Worked out by hand from the line and box tables; a later box or line covers an earlier one.
using Profile = std::array<int, 28>;

Profile Profile_Of(std::initializer_list<std::pair<int, int>> lines) {
    Profile p;
    p.fill(kBackground);
    for (auto [at, grey] : lines) p[static_cast<std::size_t>(at)] = grey;
    return p;
}

// Black at 0, white at 20 twips, 235 at 25, 205 at 42, 135 at 390, 80 at 400.
const Profile kPlainGrid = Profile_Of({{0, 0}, {1, 255}, {2, 235}, {3, 205}, {26, 135}, {27, 80}});
// Light top-left and dark bottom-right edges; the 190 box of 65 + 310 twips adds pixels 4 and 25.
const Profile kCovered =
    Profile_Of({{0, 0}, {1, 255}, {2, 235}, {3, 205}, {4, 190}, {25, 190}, {26, 135}, {27, 80}});
// Three flat grey frames inside the black box.
const Profile kTaken = Profile_Of({{0, 0}, {1, 190}, {2, 190}, {3, 190}, {25, 190}, {26, 190}, {27, 190}});

class BoardPaintingTest : public WindowTest {
protected:
    // The greys across the middle of cell (col, row) of image, left to right and top to bottom.
    std::pair<Profile, Profile> Cell_Profiles(const QImage& image, int col, int row) {
        Profile across{};
        Profile down{};
        const int x0 = (col - 1) * 28;
        const int y0 = (row - 1) * 28;
        for (int i = 0; i < 28; ++i) {
            across[static_cast<std::size_t>(i)] = Grey(image, Board_Point(x0 + i, y0 + 14));
            down[static_cast<std::size_t>(i)] = Grey(image, Board_Point(x0 + 14, y0 + i));
        }
        return {across, down};
    }

    void Expect_Look(const QImage& image, int col, int row, const Profile& look, const std::string& what) {
        const auto [across, down] = Cell_Profiles(image, col, row);
        EXPECT_EQ(across, look) << what << " across cell " << col << "," << row;
        EXPECT_EQ(down, look) << what << " down cell " << col << "," << row;
    }
};

// A deal paints the plain grid at once; any repaint after it draws every cell with the covered look.
TEST_F(BoardPaintingTest, DealShowsThePlainGridAndRepaintsShowCoveredCells) {
    Start_Level(1);
    const QImage dealt = Screen_Image();
    for (auto [col, row] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{8, 8}}) {
        Expect_Look(dealt, col, row, kPlainGrid, "after the deal");
    }

    Child<QFrame>("PieceUp")->repaint();
    const QImage repainted = Screen_Image();
    for (auto [col, row] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{8, 8}}) {
        Expect_Look(repainted, col, row, kCovered, "after a repaint");
    }
}

// Cards of a taken set, once their slots are hidden, show three grey frames; only the uncovered parts are
// painted again, so a cell no slot has lain over still shows the grid of the deal.
TEST_F(BoardPaintingTest, TakenSetShowsThreeGreyFrames) {
    Start_Level(1);
    GameState& g = State();
    const std::vector<int> set = Cells_Of_Face(g, g.Board[1].Face);
    ASSERT_EQ(set.size(), 2u);
    for (std::size_t k = 0; k < set.size(); ++k) {
        window->Show_Piece(Col_Of(g, set[k]), Row_Of(g, set[k]), set[k], static_cast<int>(k) + 1);
    }
    QApplication::processEvents();
    for (int cell : set) Take_Piece(g, cell);
    window->Hide_Piece(1);
    window->Hide_Piece(2);
    QApplication::processEvents();

    const QImage image = Screen_Image();
    for (int cell : set) Expect_Look(image, Col_Of(g, cell), Row_Of(g, cell), kTaken, "taken");
    const int other = set[0] == 2 || set[1] == 2 ? 3 : 2;
    Expect_Look(image, Col_Of(g, other), Row_Of(g, other), kPlainGrid, "never uncovered");
}

}  // namespace
