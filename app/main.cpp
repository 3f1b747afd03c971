// Starts Tessel: one application, one main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Tessel");
    window.show();
    return app.exec();
}
