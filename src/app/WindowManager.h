#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

#include <memory>

class QWidget;

// What the program hears from and asks of the desktop's window manager.
//
// This base stands for a desktop where no window manager tells of frames
// (the headless platform of the tests, an X server without a manager): the
// frame of a shown window is what the toolkit sees at once.
class WindowManager : public QObject {
    Q_OBJECT
public:
    // The one of the desktop the program runs on.
    static std::unique_ptr<WindowManager> forThisDesktop();

    // Whether the frame of a window is known only once frameReported has
    // told it for the window as now shown.
    virtual bool reportsFrames() const { return false; }

    // Asks once more for a window's client area where the toolkit holds it,
    // for when what the toolkit asked may have been lost: the manager drops
    // what is asked of a window while it lets go of it.
    virtual void place(QWidget&, const QRect&) {}

    // Keeps a window out of the taskbar; to be called each time before it
    // is shown.
    virtual void keepOffTaskbar(QWidget&) {}

signals:
    // The manager has set or changed the frame around a window; a zero
    // frame is one it has let go of or not framed yet.
    void frameReported(QWidget* window, const QMargins& frame);
};
