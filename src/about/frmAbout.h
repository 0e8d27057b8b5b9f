#pragma once

#include <QPushButton>

#include "app/FormBase.h"

// The About box: opens beside the main window and takes no part in the hand-off.
class frmAbout : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::frmAbout;
    explicit frmAbout(App& app);

    QPushButton* cmdOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdOK_Click();
};
