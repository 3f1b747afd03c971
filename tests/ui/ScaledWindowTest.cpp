// The main window and the About box on a screen of the density the test runs at (QT_SCALE_FACTOR, set by ctest):
// everything below the menu bar on whole device pixels, the line under the bar whole, the icon sharp.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <cmath>

#include "assets/Assets.h"
#include "dialogs/AboutBox.h"
#include "look/Geometry.h"
#include "tests/ui/WindowFixture.h"

namespace {

bool Whole(qreal v) { return std::abs(v - std::round(v)) < 1e-6; }

class ScaledWindowTest : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    qreal Ratio() const { return window->devicePixelRatioF(); }
    int Pixels(int points) const { return static_cast<int>(std::lround(points * Ratio())); }

    // The window as it paints itself, in device pixels.
    QImage Picture() { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Rule: the menu bar ends on a whole device pixel, so the client area, the board and the status row below it
// start on one; at 100 % the bar keeps the height its style gives it.
TEST_P(ScaledWindowTest, MenuBarEndsOnAWholeDevicePixel) {
    Start_Level(GetParam());
    QMenuBar* bar = window->menuBar();
    EXPECT_TRUE(Whole(bar->height() * Ratio())) << bar->height() << " points at " << Ratio();
    EXPECT_EQ(window->centralWidget()->y(), bar->height());
    EXPECT_EQ(window->height(), bar->height() + window->centralWidget()->height());
    if (Ratio() == 1.0) {
        QMenuBar plain;
        plain.addMenu(QStringLiteral("&Game"));
        plain.addMenu(QStringLiteral("&View"));
        plain.addMenu(QStringLiteral("&Help"));
        EXPECT_EQ(bar->height(), plain.heightForWidth(window->width()));
    }
}

// Rule: the line under the menu bar runs unbroken across the whole window on the bar's last device row, right
// above the board's border, with no row of the bar's ground between them.
TEST_P(ScaledWindowTest, LineUnderTheMenuBarIsWholeAndTouchesTheBoard) {
    Start_Level(GetParam());
    const QImage picture = Picture();
    const int lastRow = Pixels(window->menuBar()->height()) - 1;
    const QRgb line = picture.pixel(0, lastRow);
    const QRgb ground = picture.pixel(0, lastRow - Pixels(4));
    EXPECT_NE(line, ground) << "no line under the bar";
    for (int x = 0; x < picture.width(); ++x) {
        ASSERT_EQ(picture.pixel(x, lastRow), line) << "the line is broken at x " << x << " of " << picture.width();
    }
    // The first device row of the client area is the board's border, darker than the bar's ground.
    EXPECT_LT(qGray(picture.pixel(picture.width() / 2, lastRow + 1)), qGray(ground));
}

// Rule: at 100 % the menu bar looks exactly as the style draws a plain one: nothing changes for a plain screen.
TEST_P(ScaledWindowTest, MenuBarAtOneHundredPercentIsThePlainBar) {
    Start_Level(GetParam());
    if (Ratio() != 1.0) GTEST_SKIP() << "at 100 % only";
    // A plain bar in the same window, for the same colours and font.
    QMenuBar plain(window.get());
    plain.addMenu(QStringLiteral("&Game"));
    plain.addMenu(QStringLiteral("&View"));
    plain.addMenu(QStringLiteral("&Help"));
    plain.resize(window->menuBar()->size());
    EXPECT_EQ(window->menuBar()->grab().toImage(), plain.grab().toImage());
}

// Rule: the board's covered cells are drawn whole: the black top and left edges of the first row and column are
// there, from the first whole device pixel of the inner area.
TEST_P(ScaledWindowTest, BoardsOuterEdgesAreDrawn) {
    Start_Level(GetParam());
    QWidget* board = Child<QWidget>("PieceUp");
    const QPointF origin = QPointF(board->mapTo(window.get(), board->contentsRect().topLeft())) * Ratio();
    const QImage picture = Picture();
    const int left = static_cast<int>(std::ceil(origin.x() - 1e-6));
    const int top = static_cast<int>(std::ceil(origin.y() - 1e-6));
    const int width = Pixels(board->contentsRect().width());
    const int height = Pixels(board->contentsRect().height());
    for (int x = left; x < left + width; x += 7) EXPECT_EQ(Grey(picture, QPoint(x, top)), 0) << "top edge at x " << x;
    for (int y = top; y < top + height; y += 7) EXPECT_EQ(Grey(picture, QPoint(left, y)), 0) << "left edge at y " << y;
}

INSTANTIATE_TEST_SUITE_P(Levels, ScaledWindowTest, ::testing::Values(1, 3),
                         [](const auto& info) { return info.param == 1 ? "Beginner" : "Expert"; });

// Rule: the About box shows the icon drawn for the screen's density, in its 32 x 32-point box at its place.
TEST(ScaledAboutBox, ShowsTheIconDrawnForTheScreen) {
    AboutBox about;
    about.show();
    const qreal ratio = about.devicePixelRatioF();
    const int pixels = static_cast<int>(std::lround(32 * ratio));
    const QPixmap shown = about.Icon().pixmap();
    EXPECT_EQ(about.Icon().geometry(), QRect(Twips(180), Twips(180), 32, 32));
    EXPECT_EQ(shown.size(), QSize(pixels, pixels));
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(32, 32));
    const QImage drawn(Icon_Resource(pixels));
    if (!drawn.isNull()) {
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
