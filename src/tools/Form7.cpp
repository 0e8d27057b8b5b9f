#include "Form7.h"

#include <QIcon>

#include "ReturnButton.h"

Form7::Form7(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Windows Colors"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/monitor.png")));
    setClientTwips(2235, 1290, 4830, 4575);
    Command1 = tools::makeReturnButton(this, QStringLiteral("Command1"), 1680, 4080, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
}

void Form7::Command1_Click() { returnAndHide(); }
