#include "frmShortCuts.h"

#include <QIcon>
#include <QKeyEvent>

#include "ReturnButton.h"
#include "app/App.h"
#include "app/Twips.h"

frmShortCuts::frmShortCuts(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Start Menu folders on your computer"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/folders.png")));
    setClientTwips(2010, 1080, 4710, 5205);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::place(Frame1, 0, 3990, 4635, 1170);
    Command1 = tools::makeReturnButton(Frame1, QStringLiteral("Command1"), 3120, 720, 1410, 345);
    connect(Command1, &QPushButton::clicked, this, &frmShortCuts::Command1_Click);
}

// Command1 is the cancel button: Esc anywhere in the window presses it.
void frmShortCuts::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        Command1->click();
        return;
    }
    FormBase::keyPressEvent(event);
}

void frmShortCuts::Command1_Click() {
    // Unlike the other windows, this one hides before the main window shows.
    app().windows().hide(Kind);
    app().windows().show(WindowKind::Form1);
}
