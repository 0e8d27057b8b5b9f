#pragma once

#include <QPushButton>

#include "app/FormBase.h"

// The countdown to the year 2000.
class frmMillen : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::frmMillen;
    explicit frmMillen(App& app);

    QPushButton* Command1 = nullptr;

private:
    void Command1_Click();
};
