#pragma once

#include <QString>
#include <QWidget>

class QMenu;
class QToolButton;

// A row of toolbar buttons along the top edge: each button 1200 x 780
// twips, its image above its caption, laid out left to right.
class ToolBar : public QWidget {
public:
    explicit ToolBar(QWidget* parent);

    QToolButton* addButton(const QString& caption, const QString& toolTip, const QString& image);
    // A button whose face clicks and whose arrow opens the menu.
    QToolButton* addDropDown(const QString& caption, const QString& toolTip, const QString& image, QMenu* menu);
    void addSeparator();

private:
    int nextLeft_ = 0;  // twips
};
