#pragma once

#include <QList>
#include <QTabWidget>

// A tab control whose controls are placed in twips from the tab control's
// own top-left corner, tab row included. Each tab's controls show only
// while their tab is the current one.
class TabControl : public QTabWidget {
public:
    // tabHeight in twips; the tabs share the width in one row.
    TabControl(QWidget* parent, int tabHeight);

    int addTab(const QString& caption);
    // Places a control on a tab, at left, top, width, height in twips.
    void place(int tab, QWidget* control, int left, int top, int width, int height);

private:
    void showTab(int tab);

    QList<QList<QWidget*>> controls_;
};
