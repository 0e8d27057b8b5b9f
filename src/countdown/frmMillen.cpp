#include "frmMillen.h"

#include <QIcon>

#include "app/Twips.h"

frmMillen::frmMillen(App& app) : FormBase(app, Kind) {
    // Fixed single border: close and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Y2K countdown!"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/alarmclock.png")));
    setClientTwips(2625, 2415, 4170, 2115);
    setFixedSize(size());

    Command1 = new QPushButton(QStringLiteral("Return"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    twips::place(Command1, 1440, 1680, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &frmMillen::Command1_Click);
}

void frmMillen::Command1_Click() { returnAndHide(); }
