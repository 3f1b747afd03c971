// A whole Match Me game in a real window on a real X server, played with keys sent through the server: the user takes
// every set in one long turn, and the finished game moves the computer's memory where the user sees it (the title),
// where the next start finds it (the settings file), and nowhere else (no Best Wins record asked for or written).
// Run by matchme_window_test.sh, which starts the server and gives the program a folder of its own, its own home,
// configuration and data folders, and a settings file that starts it at Match Me with the shortest flip time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Board.h"
#include "core/GameState.h"
#include "core/MatchMe.h"
#include "testkit/UserBeginsRandom.h"
#include "translations/Language.h"
#include "ui/BoardView.h"
#include "ui/Tessel.h"

namespace {

namespace fs = std::filesystem;

// xdotool's output, trimmed; the test fails when xdotool fails, unless failing is an answer (a search finds nothing).
QString Xdotool(const QStringList& arguments, bool mayFail = false) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    const bool finished = xdotool.waitForFinished(10000);
    EXPECT_TRUE(finished && (mayFail || xdotool.exitCode() == 0)) << arguments.join(' ').toStdString();
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The visible windows of that title, as the X server lists them.
QString Shown(const QString& title) {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QLatin1Char('^') + title + QLatin1Char('$')},
                   true);
}

// Handles events until done says so, for at most timeoutMs.
bool Until(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

std::set<std::string> Lines_Of(const fs::path& file) {
    std::ifstream in(file);
    std::set<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

fs::path Folder_Of(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? fs::path(value) : fs::path();
}

struct Cell {
    int col;
    int row;
};

int Distance(Cell a, Cell b) { return std::abs(a.col - b.col) + std::abs(a.row - b.row); }

// The keys that move the keyboard's cell from one cell to the other.
QStringList Moves(Cell from, Cell to) {
    QStringList keys;
    for (int c = from.col; c < to.col; ++c) keys << QStringLiteral("Right");
    for (int c = from.col; c > to.col; --c) keys << QStringLiteral("Left");
    for (int r = from.row; r < to.row; ++r) keys << QStringLiteral("Down");
    for (int r = from.row; r > to.row; --r) keys << QStringLiteral("Up");
    return keys;
}

// The deal's pairs in the order a user who knows them would take them with the fewest keys from the start cell:
// always the nearest card next, then its mate.
std::vector<std::pair<Cell, Cell>> Pairs_In_Order(const GameState& g, Cell start) {
    std::map<int, std::vector<Cell>> byFace;
    for (int cell = 1; cell <= g.CellCount; ++cell) {
        byFace[g.Board[cell].Face].push_back({Col_Of(g, cell), Row_Of(g, cell)});
    }
    std::vector<std::pair<Cell, Cell>> order;
    Cell at = start;
    while (!byFace.empty()) {
        auto best = byFace.begin();
        std::size_t first = 0;
        int shortest = 1 << 30;
        for (auto it = byFace.begin(); it != byFace.end(); ++it) {
            for (std::size_t i = 0; i < 2; ++i) {
                const int d = Distance(at, it->second[i]) + Distance(it->second[i], it->second[1 - i]);
                if (d < shortest) std::tie(shortest, best, first) = std::tuple(d, it, i);
            }
        }
        order.emplace_back(best->second[first], best->second[1 - first]);
        at = best->second[1 - first];
        byFace.erase(best);
    }
    return order;
}

class MatchMeWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // As the program starts: the user's language (English, as the runner asks) and the one look.
        Install_Translations(*qApp, Translations_Beside_Program());
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "a real X server is needed";
        ASSERT_TRUE(fs::is_regular_file(settingsFile))
            << "run by matchme_window_test.sh, which writes " << settingsFile;
        ASSERT_FALSE(dataFolder.empty());
        // Ending the program here would end the test program with status 0, a pass.
        window.Set_Quitter([] {
            std::fputs("FAIL: the game ended the program\n", stderr);
            std::_Exit(1);
        });
    }

    // The main window's title as the X server holds it.
    std::string Title_Through_X() {
        return Xdotool({QStringLiteral("getwindowname"), QString::number(window.winId())}).toStdString();
    }

    void Expect_No_Best_Wins_File(const char* when) {
        // Beside the program when its folder may be written, else in the user's data folder.
        const fs::path beside = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "tessel.dat";
        EXPECT_FALSE(fs::exists(beside)) << when << ": " << beside;
        EXPECT_FALSE(fs::exists(dataFolder / "tessel" / "tessel.dat")) << when << ": in the data folder";
    }

    const fs::path settingsFile = Folder_Of("XDG_CONFIG_HOME") / "tessel" / "tessel.conf";
    const fs::path dataFolder = Folder_Of("XDG_DATA_HOME");
    // The user always begins, so the whole game can be the user's one turn.
    UserBeginsRandom random;
    Tessel window{&random};
    BoardView* board = window.findChild<BoardView*>(QStringLiteral("PieceUp"));
};

// Rule: a Match Me game in which the user takes every set raises the computer's memory by the rule's first step, in
// the title at once and in the settings file before the end-of-game question; that question is the only window the
// end shows (no Best Wins), no tessel.dat is written, and the next game's computer keeps the new memory in mind.
TEST_F(MatchMeWindow, TakingEverySetRaisesTheMemoryByTheFirstStep) {
    window.Load();
    const GameState& g = window.State();
    ASSERT_EQ(g.Level, kMatchMeLevel) << "the settings file starts it at Match Me";
    ASSERT_FLOAT_EQ(g.FlipTime, 0.5f) << "the shortest flip time, from the settings file";
    ASSERT_EQ(g.RecallSize, kMatchMeStartCards) << "a first Match Me game";
    ASSERT_TRUE(Until([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 5000));
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window.winId())});
    ASSERT_TRUE(Until([&] { return board->hasFocus() && window.isActiveWindow(); }, 5000));
    EXPECT_EQ(Title_Through_X(), "12 cards in mind \u2013 Match Me");

    const int raised = kMatchMeStartCards + kMatchMeStartStep;
    const std::string raisedTitle = std::to_string(raised) + " cards in mind \u2013 Match Me";
    ASSERT_EQ(raised, 18);

    // At the end-of-game question, while it is shown: what the finished game has changed, then Yes, through X.
    bool answered = false;
    QTimer atTheQuestion;
    atTheQuestion.setInterval(50);
    QObject::connect(&atTheQuestion, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed()) return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            // Waited for, it would hold the game (and this test) until it is closed.
            ADD_FAILURE() << "before the question: " << modal->metaObject()->className() << " \""
                          << modal->windowTitle().toStdString() << '"';
            modal->close();
            return;
        }
        atTheQuestion.stop();
        const QString question = Shown(QStringLiteral("End of Game"));
        EXPECT_EQ(question, QString::number(box->winId())) << "the end-of-game question, as the X server shows it";
        EXPECT_EQ(Shown(QStringLiteral("Best Wins")), QString()) << "Match Me has no Best Wins record";
        for (QWidget* top : QApplication::topLevelWidgets()) {
            EXPECT_TRUE(!top->isVisible() || top == &window || top == box)
                << "also shown: " << top->metaObject()->className() << " " << top->windowTitle().toStdString();
        }
        EXPECT_EQ(Title_Through_X(), raisedTitle);
        const std::set<std::string> kept = Lines_Of(settingsFile);
        // The memory beaten is the one the game was played at, against the careful computer.
        for (const std::string line : {"level=matchme", "matchme-computer=careful", "matchme-cards=18",
                                       "matchme-games=1", "matchme-best-beaten=12"}) {
            EXPECT_TRUE(kept.count(line)) << "the settings file lacks " << line;
        }
        Expect_No_Best_Wins_File("at the question");
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question});
        Xdotool({QStringLiteral("key"), QStringLiteral("y")});
        answered = true;
    });

    const auto pairs = Pairs_In_Order(g, {board->Focus_Col(), board->Focus_Row()});
    ASSERT_EQ(static_cast<int>(pairs.size()), g.TotalSets);
    for (int taken = 1; taken <= g.TotalSets; ++taken) {
        const auto [first, second] = pairs[static_cast<std::size_t>(taken - 1)];
        const Cell at{board->Focus_Col(), board->Focus_Row()};
        const QStringList keys = QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("5")}
                                 << Moves(at, first) << QStringLiteral("space") << Moves(first, second)
                                 << QStringLiteral("space");
        const bool last = taken == g.TotalSets;
        if (last) atTheQuestion.start();
        Xdotool(keys);
        // The game's own pause after each set (the judging, then the flip time for each slot) runs before the turn
        // goes on; after the last one the question comes and Yes deals the next game.
        ASSERT_TRUE(Until([&] { return last ? answered && g.HumSets == 0 && g.PickNo == 1
                                            : g.HumSets == taken && g.PickNo == 1; },
                          15000))
            << "set " << taken << " at (" << first.col << ", " << first.row << ") and (" << second.col << ", "
            << second.row << "): the user has " << g.HumSets << ", the computer " << g.PCSets;
        ASSERT_EQ(g.PCSets, 0) << "the computer played";
    }

    EXPECT_EQ(Title_Through_X(), raisedTitle) << "the next game's title";
    EXPECT_EQ(g.RecallSize, raised) << "the next game's computer";
    Expect_No_Best_Wins_File("after the next deal");
}

}  // namespace
