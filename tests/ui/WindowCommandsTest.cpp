// The menu bar, its commands and the board presses as the user meets them in the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <vector>

#include "core/Board.h"
#include "core/CommandGate.h"
#include "core/FlipTimes.h"
#include "core/Levels.h"
#include "testkit/TurnHelpers.h"
#include "tests/ui/WindowFixture.h"

namespace {

// Everything a command could change, to tell whether one did.
struct Snapshot {
    std::vector<Piece> board;
    int pickNo, turnNo, humSets, pcSets;
    QString humCount, pcCount;
    int humBar, pcBar, humBarMax;
    std::vector<bool> slotsShown;
    QRect geometry;

    bool operator==(const Snapshot&) const = default;
};

class WindowCommandsTest : public WindowTest {
protected:
    Snapshot Take_Snapshot() {
        Snapshot s;
        const GameState& g = State();
        s.board = g.Board;
        s.pickNo = g.PickNo;
        s.turnNo = g.TurnNo;
        s.humSets = g.HumSets;
        s.pcSets = g.PCSets;
        s.humCount = Child<QLineEdit>("HumPerC")->text();
        s.pcCount = Child<QLineEdit>("PCPerC")->text();
        s.humBar = Child<QProgressBar>("SpielerBar")->value();
        s.pcBar = Child<QProgressBar>("PCBar")->value();
        s.humBarMax = Child<QProgressBar>("SpielerBar")->maximum();
        for (int k = 0; k <= 11; ++k) {
            const QByteArray name = QStringLiteral("Mould%1").arg(k).toLatin1();
            s.slotsShown.push_back(Child<QWidget>(name.constData())->isVisible());
        }
        s.geometry = window->geometry();
        return s;
    }

    // A game some way on: sets counted, a card taken, the user's first pick face up, the window moved.
    void Play_Some_Way() {
        GameState& g = State();
        g.HumSets = 3;
        g.PCSets = 2;
        window->Set_Counter(Player::Human, 3);
        window->Set_Bar(Player::Human, 3);
        window->Set_Counter(Player::Computer, 2);
        window->Set_Bar(Player::Computer, 2);
        Take_Piece(g, 5);
        g.PickNo = 2;
        g.TurnNo = 9;
        window->Show_Piece(1, 1, 1, 1);
        window->move(window->pos() + QPoint(120, 70));
        QApplication::processEvents();
    }

    QAction* Item(const char* name) { return Child<QAction>(name); }

    void Activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Presses with a real route through the window: the widget under the point receives it.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window->windowHandle(), button, {}, at);
    }

    QPoint Cell_Centre(int col, int row) { return Board_Point((col - 1) * 28 + 14, (row - 1) * 28 + 14); }
};

QString Caption(const QAction* a) { return a->isSeparator() ? QStringLiteral("-") : a->text(); }

std::vector<QString> Captions(const QList<QAction*>& actions) {
    std::vector<QString> out;
    for (const QAction* a : actions) out.push_back(Caption(a));
    return out;
}

// The menu bar holds the Game and Help menus with the items, access letters, separators and marks of the table.
TEST_F(WindowCommandsTest, MenusMatchTheTable) {
    EXPECT_EQ(Captions(window->menuBar()->actions()), (std::vector<QString>{"&Game", "&View", "&Help"}));
    QMenu* game = Item("mnuBar1")->menu();
    QMenu* view = Item("mnuBar2")->menu();
    QMenu* help = Item("mnuBar3")->menu();
    ASSERT_TRUE(game && view && help);
    EXPECT_EQ(Captions(game->actions()), (std::vector<QString>{"&New", "&Flip Time", "-", "&Beginner", "&Intermediate",
                                                               "&Expert", "&Custom", "&Match Me", "-", "Best &Wins",
                                                               "Match Me &History", "-", "E&xit"}));
    QMenu* flip = Item("mnuFlip")->menu();
    ASSERT_TRUE(flip);
    EXPECT_EQ(Captions(flip->actions()),
              (std::vector<QString>{"0.&5 Sec", "0.&75 Sec", "&1 Sec", "&2 Sec", "&3 Sec"}));
    EXPECT_EQ(Captions(help->actions()), (std::vector<QString>{"&Help Topics", "-", "&About Tessel"}));
    EXPECT_EQ(Captions(view->actions()),
              (std::vector<QString>{"Zoom &In", "Zoom &Out", "&Actual Size", "-", "&Full Screen"}));

    EXPECT_EQ(Item("mnuNew")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(Item("mnuZoomIn")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(Item("mnuZoomOut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(Item("mnuActualSize")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(Item("mnuFullScreen")->shortcut(), QKeySequence(Qt::Key_F11));
    for (const float s : kFlipTimes) EXPECT_EQ(window->Time_Item(s)->isChecked(), s == kFirstFlipTime) << s << " s";
    for (int level = 1; level <= static_cast<int>(kLevels.size()); ++level) {
        EXPECT_FALSE(window->Level_Item(level)->isChecked()) << "mnuPlyLevel" << level;
    }
    EXPECT_EQ(window->Help_Item()->text(), "&Help Topics");
    EXPECT_EQ(window->About_Item()->text(), "&About Tessel");
}

// The flip-time mark is the game's: a chosen item gets it through the flip-time command, and
// Set_Time_Check moves it; exactly one item carries it.
TEST_F(WindowCommandsTest, FlipTimeMarkFollowsTheGameOnly) {
    // The seconds of the one item with the mark, or 0 for none, or -1 for more than one.
    const auto marked = [&] {
        float found = 0;
        for (const float s : kFlipTimes) {
            if (window->Time_Item(s)->isChecked()) found = found == 0 ? s : -1;
        }
        return found;
    };
    window->Time_Item(0.5f)->trigger();
    EXPECT_EQ(marked(), 0.5f) << "after choosing 0.5 s";
    window->Time_Item(1.0f)->trigger();
    EXPECT_EQ(marked(), 1.0f) << "after choosing 1 s";
    window->Set_Time_Check(Flip_Time_Item(1.0), false);
    window->Set_Time_Check(Flip_Time_Item(3.0), true);
    EXPECT_EQ(marked(), 3.0f) << "after the game set 3 s";
}

// New, from the menu or with F2, deals a fresh board at once, resets counters and bars and moves the window back.
TEST_F(WindowCommandsTest, NewMidGameStartsAFreshGame) {
    for (const char* how : {"menu", "F2"}) {
        Start_Level(1);
        const QPoint home = window->pos();
        const std::vector<Piece> oldBoard = State().Board;
        Play_Some_Way();

        if (std::string(how) == "menu") {
            Item("mnuNew")->trigger();
        } else {
            Activate();
            QTest::keyClick(window.get(), Qt::Key_F2);
        }

        const GameState& g = State();
        EXPECT_NE(g.Board, oldBoard) << how << ": no new deal";
        EXPECT_EQ(g.PickNo, 1) << how;
        EXPECT_EQ(g.TurnNo, 1) << how;
        EXPECT_EQ(g.HumSets + g.PCSets, 0) << how;
        EXPECT_EQ(Child<QLineEdit>("HumPerC")->text(), "0") << how;
        EXPECT_EQ(Child<QLineEdit>("PCPerC")->text(), "0") << how;
        for (const char* bar : {"SpielerBar", "PCBar"}) {
            EXPECT_EQ(Child<QProgressBar>(bar)->value(), 0) << how << " " << bar;
            EXPECT_EQ(Child<QProgressBar>(bar)->maximum(), 32) << how << " " << bar;
        }
        EXPECT_FALSE(Child<QWidget>("Mould1")->isVisible()) << how;
        EXPECT_EQ(window->pos(), home) << how;
        // The user begins here: "You:" red, "Me:" black.
        EXPECT_EQ(Child<QLabel>("HumLab")->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << how;
        EXPECT_EQ(Child<QLabel>("PCLab")->palette().color(QPalette::WindowText), QColor(0, 0, 0)) << how;
    }
}

// Closes any modal window a command opens, so that a command that should have done nothing cannot hang the test.
class ModalWatch {
public:
    ModalWatch() {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        timer_.start();
    }
    bool opened = false;

private:
    QTimer timer_;
};

// While the computer plays, every menu command does nothing, Exit included, whether run at once or at a pump.
TEST_F(WindowCommandsTest, CommandsDoNothingWhileTheComputerPlays) {
    Start_Level(1);
    Play_Some_Way();
    Activate();
    window->Set_Pointer(PointerShape::NoDrop);
    const Snapshot before = Take_Snapshot();
    ModalWatch watch;

    for (const char* name : {"mnuNew", "mnuBest", "mnuExit"}) {
        EXPECT_NO_THROW(Item(name)->trigger()) << name << " ended the program";
        EXPECT_EQ(Take_Snapshot(), before) << name;
    }
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_EQ(Take_Snapshot(), before) << "F2";

    // A command and a press that reach the window during one of the computer's pumps.
    QTimer::singleShot(0, window.get(), [this] {
        QTest::keyClick(window.get(), Qt::Key_F2);
        Click(Cell_Centre(4, 4));
        Item("mnuExit")->trigger();
    });
    EXPECT_NO_THROW(window->Pump_Events());
    EXPECT_EQ(Take_Snapshot(), before) << "at a pump";
    EXPECT_FALSE(watch.opened) << "a command opened a window";
    window->Set_Pointer(PointerShape::Default);
}

// Exit ends the program when nothing runs; the close box at any time, also while the computer plays.
TEST_F(WindowCommandsTest, ExitAndTheCloseBoxEndTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    window->Set_Quitter({});
    Start_Level(1);
    EXPECT_EXIT(Item("mnuExit")->trigger(), ::testing::ExitedWithCode(0), "");
    window->Set_Pointer(PointerShape::NoDrop);
    EXPECT_EXIT(window->close(), ::testing::ExitedWithCode(0), "");
    window->Set_Pointer(PointerShape::Default);
}

// Minimizing and restoring the window in a game changes neither layout nor game, and the board comes back by state.
TEST_F(WindowCommandsTest, MinimizeAndRestoreChangeNothing) {
    Start_Level(2);
    Play_Some_Way();
    const Snapshot before = Take_Snapshot();
    std::vector<QRect> layout;
    for (QWidget* w : window->centralWidget()->findChildren<QWidget*>()) layout.push_back(w->geometry());

    window->showMinimized();
    QApplication::processEvents();
    window->showNormal();
    QApplication::processEvents();

    EXPECT_EQ(Take_Snapshot(), before);
    std::vector<QRect> after;
    for (QWidget* w : window->centralWidget()->findChildren<QWidget*>()) after.push_back(w->geometry());
    EXPECT_EQ(after, layout);

    // Restored, the board is painted anew by the cells' states: a covered cell's 190 grey at 65 twips, where the
    // grid of the deal has none.
    QApplication::processEvents();
    EXPECT_EQ(Grey(Screen_Image(), Board_Point(5 * 28 + 4, 5 * 28 + 14)), 190);
}

// A press in the band of a covered card turns it over its cell; a press on that face-up card does nothing.
TEST_F(WindowCommandsTest, PressTurnsACardAndAFaceUpCardCannotBePickedAgain) {
    Start_Level(1);
    const GameState& g = State();
    Click(Cell_Centre(3, 2), Qt::RightButton);
    ASSERT_EQ(g.PickNo, 2) << "the press did not pick";
    auto* mould = Child<QLabel>("Mould1");
    EXPECT_TRUE(mould->isVisible());
    EXPECT_EQ(mould->geometry().topLeft(), QPoint(2 * 28 + 3, 28 + 3));

    // Anywhere on the face-up card within the cell's band: the slot takes the press.
    for (QPoint at : {Cell_Centre(3, 2), Board_Point(2 * 28 + 3, 28 + 3), Board_Point(2 * 28 + 25, 28 + 25)}) {
        Click(at);
        EXPECT_EQ(g.PickNo, 2);
        EXPECT_FALSE(Child<QWidget>("Mould2")->isVisible());
    }
}

// Start: the window deals a Beginner game, shows itself (a first run: the home keeps no settings) and gets its
// icon, and leaves the process's working folder where it was: Best Wins is found by its full path.
TEST_F(WindowCommandsTest, LoadStartsABeginnerGameWhereverTheProgramIsStarted) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    const QString working = QDir::currentPath();
    const QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    window->Load();
    qputenv("HOME", oldHome);
    if (!oldConfig.isNull()) qputenv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_EQ(QDir::currentPath(), working);
    EXPECT_EQ(State().Level, 1);
    EXPECT_EQ(State().CellCount, 64);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->centralWidget()->size(), QSize(228, 272));
    EXPECT_TRUE(May_Command(State(), *window));
    // The icon comes once the window is on its way, with the first events, at the sizes a window shows.
    QCoreApplication::processEvents();
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    EXPECT_FALSE(sizes.isEmpty()) << "no window icon after the start";
    for (const QSize& size : sizes) EXPECT_LE(size.width(), 64);
    QDir::setCurrent(before);
}

}  // namespace
