/*
 * Finds the shell's taskbar by its window class and hides it at a button click; the other button
 * returns and hides this form instead.
 */
#include "Form5.h"

#include <QIcon>

#include "app/App.h"
#include "app/Twips.h"
#include "platform/Platform.h"

Form5::Form5(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Taskbar"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/taskbar.png")));
    setClientTwips(3075, 2925, 3270, 2040);

    hideButton = twips::make<QPushButton>(this, "hide", "Hide taskbar", 960, 600, 1335, 375);
    connect(hideButton, &QPushButton::clicked, this, &Form5::hide_Click);

    Command3 = twips::make<QPushButton>(this, "Command3", "Return", 960, 1200, 1335, 375);
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
    setTabOrder(hideButton, Command3);
}

// The handle is looked up at every click and not kept, because a restarted shell makes a new
// taskbar window with another handle.
void Form5::hide_Click() {
    platform::Platform& p = app().platform();
    // An empty window name, not an absent one: only the untitled taskbar matches.
    const platform::HWND taskbar = p.FindWindowA("Shell_traywnd", "");
    p.SetWindowPos(taskbar, 0, 0, 0, 0, 0, platform::SWP_HIDEWINDOW);
}

void Form5::Command3_Click() { returnAndHide(); }
