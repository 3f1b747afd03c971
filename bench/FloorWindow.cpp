// The least a Qt Widgets window of the game's kind costs to start: a menu bar and one painted widget, for startup.sh.
//
// Usage: floor_window WIDTH HEIGHT | floor_window full-screen
// Shows a window titled "Floor" of that outer size (pixels, menu bar
// included), or full screen, in the game's style, and runs until it is closed.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cstdio>

#include "look/FaceGrey.h"

namespace {

// Fills itself and draws one outline: a paint handler that does as good as nothing.
class PaintedWidget final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kFaceGrey);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool fullScreen = argc == 2 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("full-screen");
    if (argc != 3 && !fullScreen) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT | %s full-screen\n", argv[0], argv[0]);
        return 2;
    }
    QApplication::setStyle(QStringLiteral("Fusion"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->setNativeMenuBar(false);
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"));
    game->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new PaintedWidget(&window));
    if (fullScreen) {
        window.showFullScreen();
    } else {
        window.setFixedSize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
        window.show();
    }
    return app.exec();
}
