#pragma once

#include "app/FormBase.h"

class QAction;
class QMenu;

// A window that is never shown: it carries the main window's popup menu.
class Form11 : public FormBase {
public:
    static constexpr WindowKind Kind = WindowKind::Form11;
    explicit Form11(App& app);

    QMenu* mnuFile = nullptr;
    QAction* mnuSysItem = nullptr;
    QAction* mnuDeskItem = nullptr;
    QAction* mnuStartItem = nullptr;
    QAction* mnuTipsItem = nullptr;
    QAction* mnuAboutItem = nullptr;
    QAction* mnuExitItem = nullptr;

    void mnuSysItem_Click();
    void mnuDeskItem_Click();
    void mnuStartItem_Click();
    void mnuTipsItem_Click() {}
    void mnuAboutItem_Click();
    void mnuExitItem_Click();
};
