#pragma once

#include <QGroupBox>
#include <QPushButton>

#include "app/FormBase.h"

// Start Menu folders: lists the program groups of the Start Menu.
class frmShortCuts : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::frmShortCuts;
    explicit frmShortCuts(App& app);

    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Command1_Click();
};
