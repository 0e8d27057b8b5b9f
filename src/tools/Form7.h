#pragma once

#include <QPushButton>

#include "app/FormBase.h"

// Windows Colors: the nineteen system colours beside their names.
class Form7 : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form7;
    explicit Form7(App& app);

    QPushButton* Command1 = nullptr;

private:
    void Command1_Click();
};
