/*
 * Opens and closes groups of controls on the main window and keeps the status text in step. A side
 * panel is a plain list of widgets built anew on each call, so no field here records which one is
 * open; the widgets' visibility is the state. Opening goes through openSidePanel, while each
 * closing handler hides its own list and resets the text.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "Form1.h"
#include "TabControl.h"
#include "app/App.h"

void Form1::setShown(const QList<QWidget*>& controls, bool shown) {
    for (QWidget* c : controls) c->setVisible(shown);
}

// Each panel list ends with the panel's own closing button, so the button appears and vanishes
// with it.
QList<QWidget*> Form1::ctrlAltDelPanel() const { return {Option2, Option3, Command9}; }
QList<QWidget*> Form1::drivePanel() const { return {Command13, Command14, Command15}; }
QList<QWidget*> Form1::logoPanel() const { return {SSTab2, Command6}; }
QList<QWidget*> Form1::startMenuFolderPanel() const {
    return {Command20, Command21, Command22, Command23, Command24, Command25, Command26, Command27, Command28, Command30};
}

void Form1::hideOptionPanel(QGroupBox* frame, QPushButton* hideButton) {
    frame->setVisible(false);
    hideButton->setVisible(false);
    setStatus(QString());
}

void Form1::Command10_Click() { hideOptionPanel(Frame1, Command10); }
void Form1::Command35_Click() { hideOptionPanel(Frame2, Command35); }
void Form1::Command42_Click() { hideOptionPanel(Frame3, Command42); }

// Exactly one side panel is open afterwards; the option panels stay as they are.
void Form1::openSidePanel(const QString& status, const QList<QWidget*>& panel) {
    setStatus(status);
    setShown(panel, true);
    // Lists compare by the pointers in them, so the fresh copy of panel is recognised and skipped.
    // No widget is in two lists; a shared one would be hidden again here.
    for (const QList<QWidget*>& other : {ctrlAltDelPanel(), drivePanel(), logoPanel(), startMenuFolderPanel()})
        if (other != panel) setShown(other, false);
}

void Form1::Command8_Click() { openSidePanel(QStringLiteral("Enable and Disable CTRL+ALT+DEL."), ctrlAltDelPanel()); }
void Form1::Command12_Click() { openSidePanel(QStringLiteral("Hard drive options."), drivePanel()); }
void Form1::Command5_Click() { openSidePanel(QStringLiteral("Change Windows screens."), logoPanel()); }
void Form1::Command29_Click() {
    openSidePanel(QStringLiteral("Add cascading menu's to your Start Menu."), startMenuFolderPanel());
}

void Form1::Command9_Click() {
    setShown(ctrlAltDelPanel(), false);
    // isVisibleTo tells whether Frame1 would show whenever this window does, so the answer holds
    // even while the window is hidden.
    setStatus(Frame1->isVisibleTo(this) ? QStringLiteral("System Options.") : QString());
}

void Form1::Command15_Click() {
    setStatus(QString());
    setShown(drivePanel(), false);
}

void Form1::Command6_Click() {
    setShown(logoPanel(), false);
    setStatus(Frame1->isVisibleTo(this) ? QStringLiteral("System Options.") : QString());
}

void Form1::Command30_Click() {
    setStatus(Frame2->isVisibleTo(this) ? QStringLiteral("Start Menu Options.") : QString());
    setShown(startMenuFolderPanel(), false);
}

// The system stores the flag's previous value in the variable; it is not read.
void Form1::Option2_Click() {
    std::int32_t previous = 0;
    // -1 becomes the largest UINT, a nonzero flag that claims a screen saver is running; Windows
    // 95 and 98 ignore CTRL+ALT+DEL while it is set. Option3_Click clears it with 0.
    app().platform().SystemParametersInfoA(platform::SPI_SETSCREENSAVERRUNNING, static_cast<platform::UINT>(-1),
                                           &previous, 0);
}

void Form1::Option3_Click() {
    std::int32_t previous = 0;
    app().platform().SystemParametersInfoA(platform::SPI_SETSCREENSAVERRUNNING, 0, &previous, 0);
}
