#pragma once

#include <QPushButton>

#include "app/FormBase.h"

class PropertyBag;
class QLabel;
class URLLink;

// The About box: opens beside the main window and takes no part in the hand-off.
class frmAbout : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::frmAbout;
    explicit frmAbout(App& app);

    // What the window keeps of URLLink1 between runs.
    static PropertyBag URLLink1Layout();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    URLLink* URLLink1 = nullptr;

    bool hasReturn() const override { return false; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdOK_Click();
};
