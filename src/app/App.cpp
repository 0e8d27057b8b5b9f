/*
 * Holds the shared services by reference, so they must outlive App, and forwards message boxes to
 * MessageBoxes.
 */
#include "App.h"

App::App(platform::Platform& platform, MessageBoxes& messages, Clock& clock, ProgramExit& exit)
    : platform_(platform), messages_(messages), clock_(clock), exit_(exit), windows_(*this) {}

void App::msgBox(QWidget* owner, const QString& text, MsgIcon icon, const QString& title) {
    messages_.show(owner, text, title.isEmpty() ? App::title() : title, icon);
}
