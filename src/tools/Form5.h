#pragma once

#include <QPushButton>

#include "app/FormBase.h"

// Taskbar: hides the shell's taskbar.
class Form5 : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form5;
    explicit Form5(App& app);

    // The control hide; a member of that name would hide QWidget::hide().
    QPushButton* hideButton = nullptr;
    QPushButton* Command3 = nullptr;

private:
    void hide_Click();
    void Command3_Click();
};
