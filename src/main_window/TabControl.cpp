#include "TabControl.h"

#include <QApplication>
#include <QProxyStyle>
#include <QTabBar>

#include "app/Twips.h"

namespace {
// The program's look with the narrow caption margins of the classic tabs,
// so a caption fits its even share of the row.
class CaptionMargins : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Tabs of one fixed height that share the tab control's width evenly, as
// the classic control lays out a row: a caption wider than its natural tab
// must not push the last tab's edge out of the control.
class TabRow : public QTabBar {
public:
    explicit TabRow(int heightPx) : heightPx_(heightPx) {
        auto* look = new CaptionMargins(QApplication::style()->name());
        look->setParent(this);
        setStyle(look);
    }

protected:
    QSize tabSizeHint(int index) const override {
        // Room for the current tab's overhang, so the row never scrolls.
        const int available = (parentWidget() ? parentWidget()->width() : width()) - Overhang;
        const int tabs = qMax(1, count());
        return {available / tabs + (index < available % tabs ? 1 : 0), heightPx_};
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
