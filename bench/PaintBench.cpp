// Speed of a full repaint of the board picture at Expert and on the largest board, against blitting one image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <random>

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

    // Null when the window has no board picture by that name.
    BoardView* Board() const { return board_; }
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

// The whole board picture painted by its own paint handler, frame and
// background included, as a full repaint on screen runs it.
void Full_Repaint(benchmark::State& state, DealtWindow* window) {
    QWidget* board = window->Board();
    if (!board || !window->Paints_Cell_States()) {
        state.SkipWithError("no dealt board picture painting cell states");
        return;
    }
    QImage target = Target_For(*board);
    for (auto _ : state) {
        board->render(&target);
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = board->width() * board->height();
}

// The least a repaint of that area can cost: one prepared image of the same
// size drawn by a painter opened on the target.
void Floor_Draw_Image(benchmark::State& state, DealtWindow* window) {
    QWidget* board = window->Board();
    if (!board) {
        state.SkipWithError("no board picture");
        return;
    }
    QImage target = Target_For(*board);
    QImage prepared = Target_For(*board);
    board->render(&prepared);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, prepared);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The figures are those of painting into memory, not of any display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    // 10 equals x 55 couples: 22 rows of 25, 550 cards, 3 850 boxes.
    DealtWindow largest(kCustomLevel, kMaxEquals, kMaxCouples);
    DealtWindow expertWindow(3);
    std::printf("Board pictures: largest %dx%d cells, Expert %dx%d cells\n", largest.State().Cols,
                largest.State().Rows, expertWindow.State().Cols, expertWindow.State().Rows);

    benchmark::RegisterBenchmark("Repaint_Largest_Board", Full_Repaint, &largest)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Floor_Image_Largest_Board", Floor_Draw_Image, &largest)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Repaint_Expert_Board", Full_Repaint, &expertWindow)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Floor_Image_Expert_Board", Floor_Draw_Image, &expertWindow)
        ->Unit(benchmark::kMicrosecond);
    return Run_With_Floor_Ratios(argc, argv,
                                 {{"Repaint_Largest_Board", "Floor_Image_Largest_Board"},
                                  {"Repaint_Expert_Board", "Floor_Image_Expert_Board"}});
}
