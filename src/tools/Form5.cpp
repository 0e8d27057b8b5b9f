#include "Form5.h"

#include <QIcon>

#include "ReturnButton.h"

Form5::Form5(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Taskbar"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/taskbar.png")));
    setClientTwips(3075, 2925, 3270, 2040);
    Command3 = tools::makeReturnButton(this, QStringLiteral("Command3"), 960, 1200, 1335, 375);
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
}

void Form5::Command3_Click() { returnAndHide(); }
