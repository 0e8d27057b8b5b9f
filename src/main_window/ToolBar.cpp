/*
 * Places toolbar items from left to right, with nextLeft_ as the running edge: two buttons and a
 * separator move it from 0 to 1200, 2400 and 2520. The add methods must therefore be called in
 * display order.
 */
#include "ToolBar.h"

#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

#include "app/Twips.h"

namespace {
constexpr int ButtonWidth = 1200;
constexpr int ButtonHeight = 780;
constexpr int SeparatorWidth = 120;
}  // namespace

ToolBar::ToolBar(QWidget* parent) : QWidget(parent) {}

QToolButton* ToolBar::addButton(const QString& caption, const QString& toolTip, const QString& image) {
    auto* b = new QToolButton(this);
    b->setText(caption);
    b->setToolTip(toolTip);
    b->setIcon(QIcon(image));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    twips::place(b, nextLeft_, 0, ButtonWidth, ButtonHeight);
    nextLeft_ += ButtonWidth;
    return b;
}

QToolButton* ToolBar::addDropDown(const QString& caption, const QString& toolTip, const QString& image, QMenu* menu) {
    QToolButton* b = addButton(caption, toolTip, image);
    b->setMenu(menu);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    return b;
}

void ToolBar::addSeparator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // Starts 60 down and is 120 shorter than a button, leaving 60 free above and below.
    twips::place(line, nextLeft_, 60, SeparatorWidth, ButtonHeight - 120);
    nextLeft_ += SeparatorWidth;
}
