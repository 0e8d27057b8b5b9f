#include "frmAbout.h"

#include <QIcon>
#include <QKeyEvent>

#include "app/App.h"
#include "app/Twips.h"

frmAbout::frmAbout(App& app) : FormBase(app, Kind) {
    // A dialog window stays out of the taskbar; fixed, with no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Torvane 3.0"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/about.png")));
    setClientTwips(1875, 2010, 5730, 3555);
    setFixedSize(size());

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    twips::place(cmdOK, 4245, 2880, 1260, 345);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

// cmdOK is the default button: Enter presses it wherever the focus is.
void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            cmdOK->click();
            return;
        }
    }
    FormBase::keyPressEvent(event);
}

// Only the About box goes; the main window is left as it is.
void frmAbout::cmdOK_Click() { app().windows().unload(Kind); }
