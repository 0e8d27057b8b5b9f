/*
 * Compares a real control with the current row of a layout table. A test's data method calls
 * addColumns and then row for each control; its test method calls check, which fetches the row,
 * finds the control by name and compares text, place, font and tab position. check gives the
 * control back for further checks, or null on failure.
 */
#include "ControlTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace controls {

namespace {

QString textOf(const QWidget* w) {
    // The first matching class decides. Other controls give a null string, which equals an empty
    // one in a comparison.
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// "Garamond 9.75 bold" as the font that names it; "" as the toolkit's default.
QString describe(const QFont& f) {
    QString s = f.family() + QLatin1Char(' ') + QString::number(f.pointSizeF());
    if (f.bold()) s += QStringLiteral(" bold");
    if (f.underline()) s += QStringLiteral(" underline");
    return s;
}

// The controls that Tab visits, in order.
QWidgetList tabOrder(QWidget* window) {
    QWidgetList order;
    // The focus chain is a ring, so the walk ends when it is back at the window.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) order << w;
    return order;
}

int px(int t) { return qRound(t / 15.0); }

}  // namespace

void addColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("tab");
}

QTestData& row(const char* name, const char* text, QRect place, const char* font, int tab) {
    return QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << place
                               << QString::fromLatin1(font) << tab;
}

QWidget* check(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(QString, font);
    QFETCH(int, tab);
    const QList<QWidget*> found = window->findChildren<QWidget*>(name);
    // Two controls of one name fail as well, since the row could mean either.
    if (found.size() != 1) {
        QTest::qFail(qPrintable(QStringLiteral("%1 controls named %2").arg(found.size()).arg(name)), __FILE__,
                     __LINE__);
        return nullptr;
    }
    QWidget* c = found.front();
    // QCOMPARE returns from the function around it, which must be void; the lambda confines that
    // return, and the test's failed state is read afterwards.
    [&] {
        if (!text.isNull()) QCOMPARE(textOf(c), text);
        if (place.size().isNull()) {
            QCOMPARE(c->pos(), QPoint(px(place.x()), px(place.y())));
            QCOMPARE(c->size(), c->sizeHint());
        } else {
            QCOMPARE(c->geometry(), QRect(px(place.x()), px(place.y()), px(place.width()), px(place.height())));
        }
        QCOMPARE(describe(c->font()), font.isEmpty() ? describe(QApplication::font()) : font);
        // indexOf gives -1 for a control that Tab skips, so adding 1 yields 0, the table's value
        // for no focus.
        if (tab >= 0) QCOMPARE(tabOrder(window).indexOf(c) + 1, tab);
    }();
    return QTest::currentTestFailed() ? nullptr : c;
}

}  // namespace controls
