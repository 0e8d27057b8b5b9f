#pragma once

#include <QPushButton>

#include "app/FormBase.h"

// Open files: hands a typed program or document to the shell.
class Form6 : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form6;
    explicit Form6(App& app);

    QPushButton* Command2 = nullptr;

private:
    void Command2_Click();
};
