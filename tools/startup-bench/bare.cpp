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
    // The size comes in device pixels, as the bench read it off the screen; under a scale
    // factor the window is given the logical size that covers the same pixels.
    const qreal ratio = app.devicePixelRatio();
    window.setFixedSize(qRound(std::atoi(argv[1]) / ratio), qRound(std::atoi(argv[2]) / ratio));
    window.show();
    return app.exec();
}
