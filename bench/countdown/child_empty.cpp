#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstring>

#include "CpuWindow.h"

// An empty toolkit program whose only work is a 100 ms timer; with "label"
// it also shows a label whose text the timer changes once a second, as the
// countdown's time line changes.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "label") == 0;
    QLabel label(QStringLiteral(" 0 hours,  0 minutes and  0 seconds"));
    QTimer timer;
    timer.setInterval(100);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (withLabel && ++ticks % 10 == 0)
            label.setText(QStringLiteral(" 1 hours,  1 minutes and %1 seconds").arg(ticks / 10 % 60));
    });
    timer.start();
    if (withLabel) {
        label.setGeometry(175, 161, 278, 141);
        label.show();
    }
    cpu_window::start(argc, argv, withLabel ? 2 : 1);
    return app.exec();
}
