#pragma once

#include <QPushButton>

#include "app/FormBase.h"

// Control Panel: starts the basic Control Panel applets.
class Form2 : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form2;
    explicit Form2(App& app);

    QPushButton* Command1 = nullptr;

private:
    void Command1_Click();
};
