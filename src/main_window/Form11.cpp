/*
 * Builds the popup menu for the main window and carries out its choices. Form1::Form_MouseUp opens
 * the menu when the right button is released, and each action then runs a handler that shows one
 * of Form1's panels, opens the About window or ends the program.
 */
#include "Form11.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include "Form1.h"
#include "app/App.h"

Form11::Form11(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Form11"));
    auto* bar = new QMenuBar(this);
    mnuFile = bar->addMenu(QStringLiteral("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    const struct {
        QAction* Form11::*item;
        const char* name;
        const char* caption;
        void (Form11::*click)();
    } items[] = {
        {&Form11::mnuSysItem, "mnuSysItem", "System Options", &Form11::mnuSysItem_Click},
        {&Form11::mnuDeskItem, "mnuDeskItem", "Desktop Options", &Form11::mnuDeskItem_Click},
        {&Form11::mnuStartItem, "mnuStartItem", "Start Menu Options", &Form11::mnuStartItem_Click},
        {&Form11::mnuTipsItem, "mnuTipsItem", "Tips and Tricks", &Form11::mnuTipsItem_Click},
        {&Form11::mnuAboutItem, "mnuAboutItem", "About", &Form11::mnuAboutItem_Click},
        {&Form11::mnuExitItem, "mnuExitItem", "Exit", &Form11::mnuExitItem_Click},
    };
    // Each row links an action to its member and its handler. The table can be local because the
    // connection copies the handler's address and the texts are copied into strings.
    for (const auto& i : items) {
        QAction* action = mnuFile->addAction(QString::fromLatin1(i.caption));
        action->setObjectName(QString::fromLatin1(i.name));
        connect(action, &QAction::triggered, this, i.click);
        this->*i.item = action;
    }
}

void Form11::mnuSysItem_Click() { app().windows().get<Form1>().Frame1->setVisible(true); }
// Desktop Options is Frame3 and Start Menu Options is Frame2, although Desktop comes first in this
// menu.
void Form11::mnuDeskItem_Click() { app().windows().get<Form1>().Frame3->setVisible(true); }
void Form11::mnuStartItem_Click() { app().windows().get<Form1>().Frame2->setVisible(true); }
void Form11::mnuAboutItem_Click() { app().windows().show(WindowKind::frmAbout); }
void Form11::mnuExitItem_Click() { app().exitNow(); }
