/*
 * Moves the user from the main window to another one and sets the status text on the way. Button
 * handlers pick a target and a text; the handOff variants differ in whether this window is hidden
 * or unloaded and in the order of the steps. Where both appear, kind is the target and Kind is
 * this window's own, so the two must not be swapped.
 */
#include "Form1.h"
#include "app/App.h"

// nullopt skips the write, so the status text already on the window stays.
void Form1::handOff(std::optional<QString> status, WindowKind kind) {
    if (status) setStatus(*status);
    app().windows().show(kind);
    app().windows().hide(Kind);
}

void Form1::handOffHidingFirst(const QString& status, WindowKind kind) {
    setStatus(status);
    app().windows().hide(Kind);
    app().windows().show(kind);
}

// The status is written last, onto a window already hidden; that works because hiding, unlike
// unloading, keeps this object.
void Form1::handOffToCountdown(const QString& status) {
    app().windows().show(WindowKind::frmMillen);
    app().windows().hide(Kind);
    setStatus(status);
}

void Form1::handOffToReport(const QString& status) {
    // Taken while this object still exists, since nothing after unload may touch a member. status
    // stays valid because the caller owns it.
    Windows& windows = app().windows();
    windows.show(WindowKind::frmSystemInfo);
    windows.unload(Kind);
    // This window is gone: the write loads a new main window, hidden.
    windows.get<Form1>().setStatus(status);
}

void Form1::handOffToTips() {
    Windows& windows = app().windows();
    windows.show(WindowKind::Form17);
    // Must stay the last step, as this object does not outlive it.
    windows.unload(Kind);
}

void Form1::Command7_Click() { handOffToReport(QStringLiteral("More system information.")); }
void Form1::Command17_Click() { handOff(QStringLiteral("Open a program."), WindowKind::Form6); }
void Form1::Command13_Click() { handOff(std::nullopt, WindowKind::Form3); }
void Form1::Command14_Click() { handOff(std::nullopt, WindowKind::Form4); }
void Form1::Command16_Click() { handOff(QStringLiteral("Basic Control Panel features."), WindowKind::Form2); }
void Form1::Command19_Click() {
    handOff(QStringLiteral("View all the folders in your Windows/Start Menu folder."), WindowKind::frmShortCuts);
}
void Form1::Command31_Click() { handOff(QStringLiteral("Remove Documents menu from Start Menu."), WindowKind::Form8); }
void Form1::Command32_Click() { handOff(QStringLiteral("Remove Favorites menu from Start Menu."), WindowKind::Form9); }
void Form1::Command33_Click() { handOff(std::nullopt, WindowKind::Form10); }
void Form1::Command34_Click() { handOff(std::nullopt, WindowKind::Form12); }
void Form1::Command18_Click() { handOff(QStringLiteral("View Windows colors."), WindowKind::Form7); }
void Form1::Command36_Click() { handOff(QStringLiteral("Rename or delete Recycle bin."), WindowKind::Form13); }
void Form1::Command37_Click() {
    handOffHidingFirst(QStringLiteral("Program in Recycle Bin context menu."), WindowKind::Form14);
}
void Form1::Command38_Click() { handOffToCountdown(QStringLiteral("Countdown to the Year 2000.")); }
void Form1::Command39_Click() { handOff(QStringLiteral("Edit shell folders."), WindowKind::Form15); }
void Form1::Command40_Click() { handOff(QStringLiteral("Change the InfoTips on your system."), WindowKind::Form16); }
void Form1::Command41_Click() { handOff(QStringLiteral("Hide and show the taskbar."), WindowKind::Form5); }
