// The board painted from prepared cell looks shows, pixel for pixel, the picture of drawing every box of every cell.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "core/Board.h"
#include "look/Geometry.h"
#include "tests/ui/WindowFixture.h"
#include "ui/BoardView.h"

namespace {

struct Box {
    int offset;
    int size;
    int grey;
};

// The boxes of the two looks, in drawing order, as the board's table gives them.
constexpr std::array<Box, 7> kCoveredBoxes{{
    {20, 390, 80}, {20, 370, 255}, {30, 365, 135}, {30, 350, 235}, {50, 330, 205}, {65, 310, 190}, {0, 427, 0}}};
constexpr std::array<Box, 4> kTakenBoxes{{{50, 330, 190}, {30, 360, 190}, {20, 390, 190}, {0, 427, 0}}};

// One outline from (x, y) to (x + w, y + h) twips, one pixel wide, not filled.
void Draw_Box(QPainter& painter, int x, int y, int w, int h, int grey) {
    painter.setPen(QPen(QColor(grey, grey, grey), 0));
    const int left = Twips(x);
    const int top = Twips(y);
    painter.drawRect(left, top, Twips(x + w) - left, Twips(y + h) - top);
}

// The reference picture: the board picture as it is without any cell (frame
// and background), with every box of every cell drawn on it one by one, column
// by column, each cell's black box reaching into its neighbours and cut at the
// inner area.
QImage Painted_Box_By_Box(QWidget& board, GameState& g, const QImage& like) {
    QImage picture = like.copy();
    const std::int16_t cols = g.Cols;
    g.Cols = 0;
    board.render(&picture);
    g.Cols = cols;

    QPainter painter(&picture);
    const QRect inner = board.contentsRect();
    painter.setClipRect(inner);
    painter.translate(inner.topLeft());
    for (int i = 0; i < g.Cols; ++i) {
        for (int j = 0; j < g.Rows; ++j) {
            const int g0 = i * 420;
            const int l0 = j * 420;
            const auto draw = [&](const auto& boxes) {
                for (const Box& b : boxes) Draw_Box(painter, g0 + b.offset, l0 + b.offset, b.size, b.size, b.grey);
            };
            if (Is_On_Board(g, j * g.Cols + i + 1)) {
                draw(kCoveredBoxes);
            } else {
                draw(kTakenBoxes);
            }
        }
    }
    return picture;
}

// Which cells are taken when the board is painted.
enum class Taken { None, EveryThird, Blocks, All };

struct LooksCase {
    const char* name;
    int level;    // 1 to 3; 4: a Custom board of equals x couples
    int equals;
    int couples;
    Taken taken;
    double pixelRatio;  // of the image the board is painted into
    int extraPixels;    // the board picture made wider and higher than its cells
};

bool Case_Takes(Taken taken, const GameState& g, int cell) {
    const int col = Col_Of(g, cell) - 1;
    const int row = Row_Of(g, cell) - 1;
    switch (taken) {
        case Taken::None: return false;
        case Taken::EveryThird: return cell % 3 == 0;
        case Taken::Blocks: return (col / 2 + row / 3) % 2 == 0;  // taken and covered side by side both ways
        case Taken::All: break;
    }
    return true;
}

class PreparedLooksTest : public WindowTest, public ::testing::WithParamInterface<LooksCase> {};

// Every pixel of the board picture equals that of the box-by-box painting, whatever mix of looks it shows.
TEST_P(PreparedLooksTest, BoardPictureEqualsEveryBoxDrawn) {
    const LooksCase& c = GetParam();
    if (c.level == kCustomLevel) {
        Start_Custom(c.equals, c.couples);
    } else {
        Start_Level(c.level);
    }
    GameState& g = State();
    ASSERT_EQ(Child<BoardView>("PieceUp")->BoardDrawn, -1) << "the deal should leave the board painting cell states";
    for (int cell = 1; cell <= g.CellCount; ++cell) {
        if (Case_Takes(c.taken, g, cell)) {
            Take_Piece(g, cell);
        } else {
            Put_Back(g.Board[static_cast<std::size_t>(cell)]);
        }
    }

    QWidget* board = Child<QWidget>("PieceUp");
    ASSERT_NE(board, nullptr);
    board->resize(board->size() + QSize(c.extraPixels, c.extraPixels));
    QImage rendered(board->size() * c.pixelRatio, QImage::Format_RGB32);
    rendered.setDevicePixelRatio(c.pixelRatio);
    rendered.fill(Qt::magenta);
    board->render(&rendered);
    const QImage expected = Painted_Box_By_Box(*board, g, rendered);

    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            if (rendered.pixel(x, y) == expected.pixel(x, y)) continue;
            if (differing++ == 0) first = QPoint(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << c.name << ": " << differing << " pixels differ, the first at (" << first.x() << ", "
                            << first.y() << ") of " << rendered.width() << "x" << rendered.height();
}

INSTANTIATE_TEST_SUITE_P(Boards, PreparedLooksTest,
                         ::testing::Values(LooksCase{"Beginner", 1, 0, 0, Taken::EveryThird, 1.0, 0},
                                           LooksCase{"Expert", 3, 0, 0, Taken::Blocks, 1.0, 0},
                                           LooksCase{"LargestCovered", 4, 10, 55, Taken::None, 1.0, 0},
                                           LooksCase{"LargestMixed", 4, 10, 55, Taken::Blocks, 1.0, 0},
                                           LooksCase{"LargestTaken", 4, 10, 55, Taken::All, 1.0, 0},
                                           LooksCase{"TwoRowsOf41", 4, 2, 41, Taken::EveryThird, 1.0, 0},
                                           LooksCase{"WiderThanItsCells", 1, 0, 0, Taken::Blocks, 1.0, 5},
                                           LooksCase{"BeginnerDoubleDensity", 1, 0, 0, Taken::Blocks, 2.0, 0},
                                           LooksCase{"ExpertOneAndAHalf", 3, 0, 0, Taken::EveryThird, 1.5, 0}),
                         [](const ::testing::TestParamInfo<LooksCase>& info) { return std::string(info.param.name); });

}  // namespace
