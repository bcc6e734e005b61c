// bare-window: the yardstick of startup-bench, a bare Qt 6 window of a given size and
// title that shows itself and waits to be closed.
#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) return 2;
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[3]));
    window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return app.exec();
}
