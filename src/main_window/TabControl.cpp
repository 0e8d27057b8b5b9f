#include "TabControl.h"

#include <QTabBar>

#include "app/Twips.h"

namespace {
// Tabs of one fixed height that share the tab control's width: each gets
// its caption's width and an even part of what is left.
class TabRow : public QTabBar {
public:
    explicit TabRow(int heightPx) : heightPx_(heightPx) {}

protected:
    QSize tabSizeHint(int index) const override {
        // Room for the current tab's overhang, so the row never scrolls.
        const int available = (parentWidget() ? parentWidget()->width() : width()) - Overhang;
        int natural = 0;
        for (int i = 0; i < count(); ++i) natural += QTabBar::tabSizeHint(i).width();
        const int extra = qMax(0, available - natural) / qMax(1, count());
        return {QTabBar::tabSizeHint(index).width() + extra, heightPx_};
    }

private:
    static constexpr int Overhang = 4;
    int heightPx_;
};
}  // namespace

TabControl::TabControl(int tabHeight, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new TabRow(twips::toPixels(tabHeight)));
    tabBar()->setUsesScrollButtons(false);
    tabBar()->setElideMode(Qt::ElideNone);
    connect(this, &QTabWidget::currentChanged, this, &TabControl::showTab);
}

int TabControl::addTab(const QString& caption) {
    controls_.append(QList<QWidget*>());
    return QTabWidget::addTab(new QWidget, caption);
}

void TabControl::addControl(int tab, QWidget* control) {
    control->raise();
    control->setVisible(tab == currentIndex());
    controls_[tab].append(control);
}

void TabControl::showTab(int tab) {
    for (int i = 0; i < controls_.size(); ++i)
        for (QWidget* c : controls_[i]) c->setVisible(i == tab);
}
