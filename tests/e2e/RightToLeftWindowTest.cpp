// A right-to-left language on a real window in a real X server: the keys and the pointer go through the server as
// a user's would, and the screen reader's table is read where the accessibility bridge reads it.
// Run by right_to_left_test.sh, which starts the server and asks for the right-to-left pseudo-language (ar_XB).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <memory>

#include "core/GameState.h"
#include "core/Levels.h"
#include "flow/GameFlow.h"
#include "testkit/ProgramEnded.h"
#include "testkit/UserBeginsRandom.h"
#include "translations/Language.h"
#include "ui/BoardView.h"
#include "ui/FieldLayout.h"
#include "ui/FocusRing.h"
#include "ui/Tessel.h"

namespace {

// Input through the X server, as xdotool's XTest events: the window gets them as it would a user's.
void Xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(' ').toStdString();
}

// Handles events until done says so, for at most 3 s.
bool Until(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class RightToLeftWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The program's own way: the user's language from the environment, the pseudo-languages beside it.
        language_ = Install_Translations(*qApp, QStringLiteral(TESSEL_PSEUDO_TRANSLATIONS));
    }

    void SetUp() override {
        ASSERT_EQ(language_, "ar_XB") << "run with LANGUAGE=ar_XB (right_to_left_test.sh)";
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "a real X server is needed";
        window->Set_Quitter([] { throw ProgramEnded{}; });
        Set_Start_Values(window->State());
        Play_New_Game(window->Game_Bundle());
        ASSERT_TRUE(Until([this] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
        ASSERT_TRUE(Until([this] { return board->hasFocus() && window->isActiveWindow(); }));
    }

    // The screen's pixel at the middle of the drawn cell (col, row counted from the top left, as drawn).
    QPoint Drawn_Cell_Centre(int col, int row) const {
        return board->mapToGlobal(board->contentsRect().topLeft() + QPoint((col - 1) * 28 + 14, (row - 1) * 28 + 14));
    }
    QRect Ring_On_Screen() const { return QRect(ring->mapToGlobal(QPoint(0, 0)), ring->size()); }
    void Key(const char* key) {
        const QRect before = Ring_On_Screen();
        Xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
        Until([&] { return ring->isVisible() && Ring_On_Screen() != before; });
    }
    QAccessibleTableInterface* Table() const { return QAccessible::queryAccessibleInterface(board)->tableInterface(); }
    static QString Name(const char* state, int row, int col) {
        return QCoreApplication::translate("BoardReading", state).arg(row).arg(col);
    }

    static inline QString language_;
    UserBeginsRandom random;
    std::unique_ptr<Tessel> window = std::make_unique<Tessel>(&random);
    BoardView* board = window->findChild<BoardView*>(QStringLiteral("PieceUp"));
    FocusRing* ring = window->findChild<FocusRing*>(QStringLiteral("FocusRing"));
};

// Rule: on the screen, the menu bar begins at the right and the status row's captions stand at the right edge.
TEST_F(RightToLeftWindow, MenusAndStatusRowRunFromTheRight) {
    const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
    QMenuBar* bar = window->menuBar();
    const QRect game(bar->mapToGlobal(bar->actionGeometry(bar->actions().at(0)).topLeft()),
                     bar->actionGeometry(bar->actions().at(0)).size());
    const QRect help(bar->mapToGlobal(bar->actionGeometry(bar->actions().at(1)).topLeft()),
                     bar->actionGeometry(bar->actions().at(1)).size());
    EXPECT_GT(game.left(), help.left()) << "Game, the first menu, is right of Help";
    EXPECT_GT(game.center().x(), frame.center().x());
    for (const char* name : {"HumLab", "PCLab"}) {
        auto* caption = window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_EQ(caption->mapToGlobal(QPoint(caption->width(), 0)).x(), frame.right() + 1 - 4) << name;
    }
    const QString shots = qEnvironmentVariable("TESSEL_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        window->screen()->grabWindow(0, frame.x(), frame.y() - 2, frame.width(), frame.height() + 2)
            .save(QDir(shots).filePath(QStringLiteral("ar_XB-real-window.png")));
    }
}

// Rule: the arrows move the ring the way they point on the screen, Home to the row's first cell for this reader
// (the rightmost), End to its last, and the screen reader's focused cell follows.
TEST_F(RightToLeftWindow, ArrowsMoveWhereTheyPoint) {
    Key("Left");
    ASSERT_TRUE(ring->isVisible()) << "the keys show the ring";
    const QRect first = Ring_On_Screen();
    EXPECT_EQ(first.center(), Drawn_Cell_Centre(7, 1)) << "the keys start at the top right; Left moves one left";
    Key("Left");
    EXPECT_EQ(Ring_On_Screen().center(), Drawn_Cell_Centre(6, 1));
    Key("Right");
    EXPECT_EQ(Ring_On_Screen().center(), Drawn_Cell_Centre(7, 1));
    Key("Down");
    EXPECT_EQ(Ring_On_Screen().center(), Drawn_Cell_Centre(7, 2));
    Key("End");
    EXPECT_EQ(Ring_On_Screen().center(), Drawn_Cell_Centre(1, 2)) << "End: the leftmost cell";
    Key("Home");
    EXPECT_EQ(Ring_On_Screen().center(), Drawn_Cell_Centre(8, 2)) << "Home: the rightmost cell";
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(board)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, Table()->cellAt(1, 0)) << "the reader's column 1";
    EXPECT_TRUE(focused->rect().contains(Ring_On_Screen().center()));
    EXPECT_EQ(focused->text(QAccessible::Name), Name("row %1, column %2: covered", 2, 1));
}

// Rule: a click turns the card under the pointer; the reader finds that card under the pointer too, and names it
// by its row and its column counted from the right.
TEST_F(RightToLeftWindow, AClickTurnsTheCardUnderThePointer) {
    const QPoint at = Drawn_Cell_Centre(2, 3);
    Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
    QWidget* slot = window->findChild<QWidget*>(QStringLiteral("Mould1"));
    ASSERT_TRUE(Until([&] { return slot->isVisible(); })) << "the click turned no card";
    EXPECT_TRUE(QRect(slot->mapToGlobal(QPoint(0, 0)), slot->size()).contains(at)) << "not the card under the pointer";

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    QAccessibleInterface* under = table->childAt(at.x(), at.y());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under, Table()->cellAt(2, 6)) << "row 3, the reader's column 7 (the second from the left)";
    EXPECT_TRUE(under->rect().contains(at));
    const QString faceUp = Name("row %1, column %2: face up: %3", 3, 7);
    EXPECT_TRUE(under->text(QAccessible::Name).startsWith(faceUp.left(faceUp.indexOf(QLatin1String("%3")))))
        << under->text(QAccessible::Name).toStdString();
    for (int readingCol = 1; readingCol <= 8; ++readingCol) {
        EXPECT_TRUE(Table()->cellAt(0, readingCol - 1)->rect().contains(Drawn_Cell_Centre(9 - readingCol, 1)))
            << "the reader's column " << readingCol;
    }
}

}  // namespace
