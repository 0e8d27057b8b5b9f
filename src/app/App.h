#pragma once

#include <QString>

#include <memory>
#include <string>

#include "Services.h"
#include "WindowManager.h"
#include "Windows.h"

namespace platform {
class Platform;
}

// The services handed to every window: the platform, message boxes, the
// clock, the program's exit, the window manager and the registry of windows.
class App {
public:
    App(platform::Platform& platform, MessageBoxes& messages, Clock& clock, ProgramExit& exit);

    static QString title() { return QStringLiteral("Torvane 3.0"); }

    platform::Platform& platform() const { return platform_; }
    Clock& clock() const { return clock_; }
    ProgramExit& programExit() const { return exit_; }
    Windows& windows() { return windows_; }
    WindowManager& windowManager() const { return *windowManager_; }
    // Windows hear the window manager from when they are created; so set it
    // before any window loads.
    void setWindowManager(std::unique_ptr<WindowManager> manager) { windowManager_ = std::move(manager); }

    // A modal box with an OK button; titled with the application title unless
    // a title is given.
    void msgBox(QWidget* owner, const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = {});

    void exitNow() { exit_.exitNow(); }

private:
    platform::Platform& platform_;
    MessageBoxes& messages_;
    Clock& clock_;
    ProgramExit& exit_;
    std::unique_ptr<WindowManager> windowManager_ = WindowManager::forThisDesktop();
    Windows windows_;
};

// Text crosses to the platform as UTF-8.
inline QString fromPlatform(const std::string& s) { return QString::fromStdString(s); }
inline std::string toPlatform(const QString& s) { return s.toStdString(); }
