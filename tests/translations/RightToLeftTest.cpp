// A right-to-left language on the offscreen screen: the window's parts mirrored as Qt mirrors a layout, the board
// drawn as in every language, the keys moving where they point, and the reader counting columns from the right.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QtTest/QTest>
#include <map>
#include <memory>

#include "core/GameState.h"
#include "core/Levels.h"
#include "flow/GameFlow.h"
#include "testkit/ProgramEnded.h"
#include "testkit/UserBeginsRandom.h"
#include "tests/translations/TestLanguage.h"
#include "ui/BoardView.h"
#include "ui/FieldLayout.h"
#include "ui/FocusRing.h"
#include "ui/Tessel.h"

namespace {

// A Beginner game in a window made while the language is installed.
struct WindowIn {
    explicit WindowIn(const char* language) : speaking(QString::fromLatin1(language)) {
        window->Set_Quitter([] { throw ProgramEnded{}; });
        window->Set_Asker([](const std::string&, const std::string&) { return false; });
        Set_Start_Values(window->State());
        Play_New_Game(window->Game_Bundle());
    }
    template <class T>
    T* Child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    std::map<std::string, QRect> Status_Row() const {
        std::map<std::string, QRect> row;
        for (const char* name : {"HumLab", "HumPerC", "SpielerBar", "PCLab", "PCPerC", "PCBar"}) {
            row[name] = Child<QWidget>(name)->geometry();
        }
        return row;
    }

    TestLanguage speaking;
    UserBeginsRandom random;
    std::unique_ptr<Tessel> window = std::make_unique<Tessel>(&random);
};

QRect Mirrored(const QRect& r, int width) { return {width - r.left() - r.width(), r.top(), r.width(), r.height()}; }

// Rule: the window, its menus and its status row run right to left: each control of the row takes the mirrored
// place of the same row laid out left to right with the same texts (the right-to-left ones may measure a pixel
// more); the captions start at the right edge; the board keeps its place.
TEST(RightToLeft, TheStatusRowAndTheMenusAreMirrored) {
    std::map<std::string, QRect> leftToRight;
    int width = 0;
    {
        const WindowIn ltr("en_XA");
        ASSERT_FALSE(ltr.window->isRightToLeft());
        leftToRight = ltr.Status_Row();
        width = ltr.window->centralWidget()->width();
    }
    const WindowIn rtl("ar_XB");
    ASSERT_TRUE(QGuiApplication::isRightToLeft()) << "the pseudo-language sets the layout direction";
    ASSERT_TRUE(rtl.window->isRightToLeft());
    ASSERT_EQ(rtl.window->centralWidget()->width(), width);
    for (const auto& [name, rect] : rtl.Status_Row()) {
        const QRect back = Mirrored(rect, width);
        const QRect& ltr = leftToRight[name];
        EXPECT_EQ(back.top(), ltr.top()) << name;
        EXPECT_EQ(back.height(), ltr.height()) << name;
        EXPECT_NEAR(back.left(), ltr.left(), 1) << name;
        EXPECT_NEAR(back.right(), ltr.right(), 1) << name;
    }
    for (const char* caption : {"HumLab", "PCLab"}) EXPECT_EQ(rtl.Child<QWidget>(caption)->geometry().right(), width - 5);
    // The board is drawn alike in every language: whole cells at the left, the room the longer menu titles need
    // beside it.
    EXPECT_EQ(rtl.Child<QWidget>("PieceUp")->geometry(), QRect(0, 0, 8 * 28 + 4, 8 * 28 + 4));

    // The Game menu opens the bar from the right.
    QMenuBar* bar = rtl.window->menuBar();
    const QRect game = bar->actionGeometry(bar->actions().at(0));
    const QRect help = bar->actionGeometry(bar->actions().at(1));
    EXPECT_GT(game.left(), help.left());
    EXPECT_GT(game.center().x(), bar->width() / 2);
}

// Rule: the arrows move the focused cell the way they point on the screen; Home goes to the row's first cell as a
// right-to-left reader meets it (the rightmost), End to its last; the keys start on the top right cell.
TEST(RightToLeft, ArrowsPointWhereTheyMoveAndHomeIsOnTheRight) {
    const WindowIn rtl("ar_XB");
    auto* board = rtl.Child<BoardView>("PieceUp");
    auto* ring = rtl.Child<FocusRing>("FocusRing");
    board->setFocus();
    const auto ringAt = [&] { return ring->geometry(); };
    EXPECT_EQ(board->Focus_Col(), 8);
    EXPECT_EQ(board->Focus_Row(), 1);
    QTest::keyClick(board, Qt::Key_Left);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ringAt(), Slot_Rect(7, 1)) << "Left moves left on the screen";
    QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key_Right);
    EXPECT_EQ(ringAt(), Slot_Rect(7, 1)) << "Right moves right on the screen";
    QTest::keyClick(board, Qt::Key_End);
    EXPECT_EQ(ringAt(), Slot_Rect(1, 1)) << "End: the row's last cell, at the left";
    QTest::keyClick(board, Qt::Key_Home);
    EXPECT_EQ(ringAt(), Slot_Rect(8, 1)) << "Home: the row's first cell, at the right";
}

// Rule: a click turns the card under the pointer, and the reader names it by its row and by its column counted
// from the right; the table's first column is the rightmost, and each cell lies where it is drawn.
TEST(RightToLeft, AClickTurnsTheCardUnderThePointerAndTheReaderCountsFromTheRight) {
    const WindowIn rtl("ar_XB");
    auto* board = rtl.Child<BoardView>("PieceUp");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    ASSERT_NE(table->tableInterface(), nullptr);
    const auto name = [](const char* state, int row, int col) {
        return QCoreApplication::translate("BoardReading", state).arg(row).arg(col);
    };
    const QPoint corner = board->mapToGlobal(board->contentsRect().topLeft());
    for (int readingCol = 1; readingCol <= 8; ++readingCol) {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(1, readingCol - 1);
        const int drawnCol = 9 - readingCol;
        EXPECT_EQ(cell->rect().topLeft(), corner + QPoint((drawnCol - 1) * 28, 28)) << readingCol;
        EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell) << readingCol;
        EXPECT_EQ(cell->text(QAccessible::Name), name("row %1, column %2: covered", 2, readingCol));
    }

    // The second cell from the left of the second row: the reader's column 7.
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, board->contentsRect().topLeft() + QPoint(28 + 14, 28 + 14));
    QWidget* slot = rtl.Child<QWidget>("Mould1");
    ASSERT_TRUE(slot->isVisible());
    EXPECT_EQ(slot->geometry(), Slot_Rect(2, 2)) << "the card under the pointer is turned";
    const QString shown = table->tableInterface()->cellAt(1, 6)->text(QAccessible::Name);
    EXPECT_TRUE(shown.startsWith(name("row %1, column %2: face up: %3", 2, 7).section(QLatin1String("%3"), 0, 0)))
        << shown.toStdString();

    // The keyboard's cell is the table's focused child, at the reader's column.
    board->setFocus();
    QTest::keyClick(board, Qt::Key_Home);
    EXPECT_EQ(table->focusChild(), table->tableInterface()->cellAt(0, 0));
    EXPECT_TRUE(table->tableInterface()->cellAt(0, 0)->state().focused);
}

}  // namespace
