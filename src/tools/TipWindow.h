#pragma once

#include <QPushButton>

#include "app/FormBase.h"

// The shape that the registry tip windows and the tips window share: fixed
// texts and a Return button, which hides or unloads the window as its kind says.
class TipWindow : public FormBase {
    Q_OBJECT
public:
    QPushButton* Command1 = nullptr;

protected:
    TipWindow(App& app, WindowKind kind);

private:
    void Command1_Click();

    bool unloadOnReturn_ = false;
};
