#pragma once

#include <QList>
#include <QTabWidget>

// A tab control whose controls are placed in twips from the tab control's
// own top-left corner, tab row included. Each tab's controls show only
// while their tab is the current one.
class TabControl : public QTabWidget {
public:
    // tabHeight in twips; the tabs share the width in one row.
    TabControl(int tabHeight, QWidget* parent);

    int addTab(const QString& caption);
    // Puts a control of the tab control, placed as it is, on a tab.
    void addControl(int tab, QWidget* control);

private:
    void showTab(int tab);

    QList<QList<QWidget*>> controls_;
};
