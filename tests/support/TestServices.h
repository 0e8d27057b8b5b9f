#pragma once

// Stand-ins for the services of App: message boxes that are recorded instead
// of blocking, a settable clock, an exit that only counts and a window
// manager that tells frames when told to.

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QString>
#include <QVector>

#include <functional>

#include "FakePlatform.h"
#include "app/App.h"

struct ShownBox {
    QString text;
    QString title;
    MsgIcon icon;
};

class RecordingMessageBoxes : public MessageBoxes {
public:
    void show(QWidget*, const QString& text, const QString& title, MsgIcon icon) override {
        boxes.push_back({text, title, icon});
        if (onShow) onShow(boxes.back());
    }
    QVector<ShownBox> boxes;
    // Runs while the box would be on screen, for tests that look at the
    // windows at that moment.
    std::function<void(const ShownBox&)> onShow;
};

class FakeClock : public Clock {
public:
    QDateTime now() const override { return current; }
    QDateTime current{QDate(1999, 4, 13), QTime(10, 22, 33)};
};

class RecordingExit : public ProgramExit {
public:
    void exitNow() override { ++immediateExits; }
    void lastWindowUnloaded() override { ++lastUnloads; }
    int immediateExits = 0;
    int lastUnloads = 0;
};

// A window manager that frames windows only when the test says so.
class FakeWindowManager : public WindowManager {
public:
    bool reportsFrames() const override { return true; }
    void report(QWidget& window, const QMargins& frame) { emit frameReported(&window, frame); }
};

// A fresh machine and a fresh program frame; make one per test.
struct TestContext {
    // Windows unloaded during the test go now, while the services they
    // refer to still exist.
    ~TestContext() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FakePlatform platform;
    RecordingMessageBoxes boxes;
    FakeClock clock;
    RecordingExit exit;
    App app{platform, boxes, clock, exit};

    // Opens a secondary window as the main window's openers do.
    template <class W>
    W& open() {
        app.windows().show(W::Kind);
        app.windows().hide(WindowKind::Form1);
        return app.windows().get<W>();
    }
};
