#include "Form2.h"

#include <QIcon>

#include "ReturnButton.h"

Form2::Form2(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Control Panel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/controlpanel.png")));
    setClientTwips(2100, 1470, 5535, 4380);
    Command1 = tools::makeReturnButton(this, QStringLiteral("Command1"), 2160, 3840, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

void Form2::Command1_Click() { returnAndHide(); }
