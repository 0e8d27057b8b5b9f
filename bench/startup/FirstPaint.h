#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

// Reports on stdout, once the window's first paint has been flushed, the
// monotonic clock in nanoseconds, then ends the process at once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window, std::function<void()> before = {}) : before_(std::move(before)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The paint and its flush finish before a zero timer fires.
            QTimer::singleShot(0, [this] {
                timespec ts;
                clock_gettime(CLOCK_MONOTONIC, &ts);
                if (before_) before_();
                std::printf("painted %lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::function<void()> before_;
    bool seen_ = false;
};
