// Speed of a full repaint of the board picture at Expert and on the largest board, and of the whole window put full
// screen on the largest board at 3840 x 2160 and 1920 x 1080, each against blitting one image of the same size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/FloorRatios.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "flow/GameFlow.h"
#include "core/RandomSource.h"
#include "testkit/UserBeginsRandom.h"
#include "ui/BoardView.h"
#include "ui/Tessel.h"

namespace {

// A main window showing a freshly dealt board, every card covered, as the
// program lays it out; its board picture paints each cell by its state.
class DealtWindow {
public:
    // level: 1..3, or the Custom level with equals x couples cards.
    explicit DealtWindow(int level, int equals = 0, int couples = 0) {
        GameState& g = window_.State();
        Set_Start_Values(g);
        if (level == kCustomLevel) {
            Set_Custom_Level(g, equals, couples, 1);
        } else {
            Set_Fixed_Level(g, level);
        }
        Play_New_Game(window_.Game_Bundle());
        board_ = window_.findChild<BoardView*>(QStringLiteral("PieceUp"));
    }

    // Puts the window full screen on that screen, as F11 does, and waits until it has taken the screen's size;
    // false when it never did.
    bool Full_Screen_On(QScreen* screen) {
        window_.setScreen(screen);
        window_.Toggle_Full_Screen();
        const QDeadlineTimer deadline(10000);
        while (window_.size() != screen->size() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QCoreApplication::processEvents();
        return window_.size() == screen->size();
    }

    // Null when the window has no board picture by that name.
    BoardView* Board() const { return board_; }
    QWidget* Window() { return &window_; }
    int Cell() const { return window_.Cell_Pixels(); }
    const GameState& State() { return window_.State(); }
    bool Paints_Cell_States() const { return board_ && board_->BoardDrawn == -1; }

private:
    UserBeginsRandom random_{11};
    Tessel window_{&random_};
    BoardView* board_ = nullptr;
};

// The image a window's backing store holds on a 24-bit display.
QImage Target_For(const QWidget& board) {
    QImage image(board.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// What a benchmark paints of a dealt window: its board picture (null when it has none by that name) or the whole
// window, menu bar, board, face-up slots and status row, as a full repaint of a full-screen window runs it.
enum class Part { Board, Window };

QWidget* Painted(DealtWindow* window, Part part) {
    return part == Part::Board ? static_cast<QWidget*>(window->Board()) : window->Window();
}

// The part painted by its own paint handlers, frame and background included, as a full repaint on screen runs it.
void Full_Repaint(benchmark::State& state, DealtWindow* window, Part part) {
    QWidget* painted = Painted(window, part);
    if (!painted || !window->Paints_Cell_States()) {
        state.SkipWithError("no dealt board picture painting cell states");
        return;
    }
    QImage target = Target_For(*painted);
    for (auto _ : state) {
        painted->render(&target);
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = painted->width() * painted->height();
}

// The least a repaint of that area can cost: one prepared image of the same
// size drawn by a painter opened on the target.
void Floor_Draw_Image(benchmark::State& state, DealtWindow* window, Part part) {
    QWidget* painted = Painted(window, part);
    if (!painted) {
        state.SkipWithError("no board picture");
        return;
    }
    QImage target = Target_For(*painted);
    QImage prepared = Target_For(*painted);
    painted->render(&prepared);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, prepared);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
}

// The screens a full-screen window is painted for: a 4K and a full-HD monitor at 100 %, side by side.
constexpr QSize kScreens[] = {{3840, 2160}, {1920, 1080}};

// The offscreen platform with those screens, through a configuration file in `folder` (Qt 6.4's offscreen
// plugin takes one); the first screen is the primary one, where the other windows show.
QByteArray Offscreen_With_Screens(const QString& folder) {
    QByteArray json = "{\"screens\":[";
    int x = 0;
    for (const QSize& size : kScreens) {
        if (x > 0) json += ',';
        json += QStringLiteral("{\"name\":\"%1x%2\",\"x\":%3,\"y\":0,\"width\":%1,\"height\":%2,"
                               "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(x)
                    .toUtf8();
        x += size.width();
    }
    json += "]}";
    const QString path = QDir(folder).filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) return "offscreen";
    return "offscreen:configfile=" + QFile::encodeName(path);
}

}  // namespace

int main(int argc, char** argv) {
    // The figures are those of painting into memory, not of any display.
    const QTemporaryDir folder;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM", Offscreen_With_Screens(folder.path()));
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    // 10 equals x 55 couples: 22 rows of 25, 550 cards, 3 850 boxes.
    DealtWindow largest(kCustomLevel, kMaxEquals, kMaxCouples);
    DealtWindow expertWindow(3);
    std::printf("Board pictures: largest %dx%d cells, Expert %dx%d cells\n", largest.State().Cols,
                largest.State().Rows, expertWindow.State().Cols, expertWindow.State().Rows);

    // The largest board full screen on each screen, as the player's F11 shows it.
    std::vector<std::unique_ptr<DealtWindow>> fullScreen;
    std::vector<FloorRatio> ratios;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QString size = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
        auto window = std::make_unique<DealtWindow>(kCustomLevel, kMaxEquals, kMaxCouples);
        if (!window->Full_Screen_On(screen)) {
            std::printf("The largest board's window did not take the %s screen\n", qPrintable(size));
            continue;
        }
        std::printf("Full screen at %s: the largest board's cells are %d pixels\n", qPrintable(size), window->Cell());
        const std::string repaint = "Repaint_Largest_Full_Screen_" + size.toStdString();
        const std::string floor = "Floor_Image_Full_Screen_" + size.toStdString();
        benchmark::RegisterBenchmark(repaint.c_str(), Full_Repaint, window.get(), Part::Window)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(floor.c_str(), Floor_Draw_Image, window.get(), Part::Window)
            ->Unit(benchmark::kMicrosecond);
        ratios.push_back({repaint, floor});
        // Its board picture alone, against an image of the picture's size: where the window's time goes.
        const std::string board = "Repaint_Largest_Board_Only_" + size.toStdString();
        const std::string boardFloor = "Floor_Image_Board_Only_" + size.toStdString();
        benchmark::RegisterBenchmark(board.c_str(), Full_Repaint, window.get(), Part::Board)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(boardFloor.c_str(), Floor_Draw_Image, window.get(), Part::Board)
            ->Unit(benchmark::kMicrosecond);
        ratios.push_back({board, boardFloor});
        fullScreen.push_back(std::move(window));
    }

    benchmark::RegisterBenchmark("Repaint_Largest_Board", Full_Repaint, &largest, Part::Board)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Floor_Image_Largest_Board", Floor_Draw_Image, &largest, Part::Board)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Repaint_Expert_Board", Full_Repaint, &expertWindow, Part::Board)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Floor_Image_Expert_Board", Floor_Draw_Image, &expertWindow, Part::Board)
        ->Unit(benchmark::kMicrosecond);
    ratios.push_back({"Repaint_Largest_Board", "Floor_Image_Largest_Board"});
    ratios.push_back({"Repaint_Expert_Board", "Floor_Image_Expert_Board"});
    return Run_With_Floor_Ratios(argc, argv, ratios);
}
