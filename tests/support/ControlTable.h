#pragma once

// A window's controls checked against its layout table, one row a control.

#include <QRect>
#include <QtTest>

class QWidget;

namespace controls {

// The columns every table has: the control's name; its caption or text (a
// null text: a control without one); its place in twips within its parent
// (no width and height: sized to its content); its font, "" for the
// toolkit's default or "Family points [bold] [underline]"; its place in the
// keyboard focus order counted from 1, 0 for a control that takes no focus,
// -1 where the layout says nothing. A table may add columns of its own
// after these.
void addColumns();
QTestData& row(const char* name, const char* text, QRect place, const char* font, int tab);

// The control of the current row within window, checked against the
// columns above; null once the test has failed.
QWidget* check(QWidget* window);

}  // namespace controls
