// The main window's size, place and status row for every board, and the face-up slots over their cells.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <algorithm>

#include "core/NewGame.h"
#include "tests/ui/WindowFixture.h"

namespace {

struct BoardCase {
    const char* name;
    int level;  // 1..3, or 4 for Custom
    int equals, couples;
    int clientWidth, clientHeight;  // 28 pixels a cell, a 2-pixel border, a 44-pixel status strip
};

class ClientSizeTest : public WindowTest, public ::testing::WithParamInterface<BoardCase> {};

// The board picture's inner area is exactly 28 pixels a cell; the window is sized from it, and that size is the
// smallest the player can give it: larger, maximized or full screen it may be.
TEST_P(ClientSizeTest, WindowIsSizedFromTheBoard) {
    const BoardCase& c = GetParam();
    if (c.level <= 3) {
        Start_Level(c.level);
    } else {
        Start_Custom(c.equals, c.couples);
    }
    const GameState& g = State();

    auto* board = Child<QFrame>("PieceUp");
    EXPECT_EQ(board->contentsRect().size(), QSize(g.Cols * 28, g.Rows * 28));
    EXPECT_EQ(board->pos(), QPoint(0, 0));
    // The menu bar above the client area; the outer height is at least 2000 twips (133 pixels), which only the
    // two rows of 2 x 41 cards fall short of while no window frame is counted: their client area is that much
    // taller, the board and status row keep their places, and the room is left below.
    const int height = std::max(c.clientHeight + window->menuBar()->height(), 133);
    EXPECT_EQ(window->size(), QSize(c.clientWidth, height));
    EXPECT_EQ(window->centralWidget()->size(), QSize(c.clientWidth, height - window->menuBar()->height()));
    EXPECT_EQ(window->minimumSize(), window->size()) << "the player could make the window smaller than the board";
    EXPECT_GT(window->maximumSize().width(), window->width()) << "the player cannot make the window larger";
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->isVisible());

    // Every control of the status row lies whole inside the board's client area, below the board.
    for (const char* name : {"HumLab", "HumPerC", "SpielerBar", "PCLab", "PCPerC", "PCBar"}) {
        const QRect r = Child<QWidget>(name)->geometry();
        EXPECT_TRUE(QRect(0, 0, c.clientWidth, c.clientHeight).contains(r)) << name;
        EXPECT_GT(r.top(), board->geometry().bottom()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, ClientSizeTest,
                         ::testing::Values(BoardCase{"Beginner", 1, 2, 32, 228, 272},
                                           BoardCase{"Intermediate", 2, 5, 45, 424, 468},
                                           BoardCase{"Expert", 3, 8, 50, 704, 496},
                                           BoardCase{"Custom2x41", 4, 2, 41, 1152, 104},
                                           BoardCase{"Custom10x55", 4, 10, 55, 704, 664}),
                         [](const auto& info) { return std::string(info.param.name); });

using WindowLayoutTest = WindowTest;

// The Beginner window's status row at its twip positions, 15 twips a pixel: tops from h = 4740, bars w - 1000 wide.
TEST_F(WindowLayoutTest, StatusRowSitsAtItsTwipPositions) {
    Start_Level(1);
    EXPECT_EQ(Child<QLabel>("HumLab")->geometry(), QRect(4, 236, 33, 13));     // 60, 3540, 495 x 195
    EXPECT_EQ(Child<QLineEdit>("HumPerC")->geometry(), QRect(33, 236, 25, 15));  // 500, 3540, 375 x 225
    EXPECT_EQ(Child<QProgressBar>("SpielerBar")->geometry(), QRect(60, 231, 168, 21));  // 900, 3470, 2525 x 315
    EXPECT_EQ(Child<QLabel>("PCLab")->geometry(), QRect(4, 256, 33, 13));       // 60, 3840
    EXPECT_EQ(Child<QLineEdit>("PCPerC")->geometry(), QRect(33, 256, 25, 13));   // 500, 3840, 375 x 195
    EXPECT_EQ(Child<QProgressBar>("PCBar")->geometry(), QRect(60, 251, 168, 21));  // 900, 3770
}

// Every new game puts the window at one twelfth of the screen's width and one tenth of its height.
TEST_F(WindowLayoutTest, NewGamePlacesTheWindowAtTheScreensFractions) {
    Start_Level(1);
    const QRect screen = window->screen()->geometry();
    const QPoint home(qRound(screen.width() / 12.0), qRound(screen.height() / 10.0));
    EXPECT_EQ(window->frameGeometry().topLeft(), home);
    window->move(home + QPoint(150, 90));
    Start_Level(3);
    EXPECT_EQ(window->frameGeometry().topLeft(), home);
}

// A face-up slot lies at col x 420 - 380, row x 420 - 380 twips and measures 410 twips, to the nearest pixel.
TEST_F(WindowLayoutTest, SlotLiesOverItsCell) {
    Start_Level(1);
    struct SlotCase {
        int col, row;
        QPoint at;  // (40, 40) and (2980, 2980) twips
    };
    for (const SlotCase& c : {SlotCase{1, 1, QPoint(3, 3)}, SlotCase{8, 8, QPoint(199, 199)}}) {
        const int cell = (c.row - 1) * 8 + c.col;
        window->Show_Piece(c.col, c.row, cell, 1);
        const auto* mould = Child<QLabel>("Mould1");
        EXPECT_TRUE(mould->isVisible());
        EXPECT_EQ(mould->geometry(), QRect(c.at, QSize(27, 27))) << c.col << "," << c.row;
        // In front of the board, inside the band of the cell that accepts presses (pixels 3 to 25 of the cell).
        const QRect band(2 + (c.col - 1) * 28 + 3, 2 + (c.row - 1) * 28 + 3, 23, 23);
        EXPECT_TRUE(mould->geometry().contains(band)) << c.col << "," << c.row;
    }
}

}  // namespace
