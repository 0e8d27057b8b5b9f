#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormBase.h"

// Open files: hands a typed program or document to the shell.
class Form6 : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form6;
    explicit Form6(App& app);

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtfile = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    bool fileExists(const QString& pattern) const;
    void Command1_Click();
    void Command2_Click();
};
