#include "Form6.h"

#include <QIcon>

#include "ReturnButton.h"

Form6::Form6(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Open files"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/sheet.png")));
    setClientTwips(2370, 3120, 4680, 2115);
    Command2 = tools::makeReturnButton(this, QStringLiteral("Command2"), 2520, 1440, 1455, 375);
    connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);
}

void Form6::Command2_Click() { returnAndHide(); }
