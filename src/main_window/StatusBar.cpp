/*
 * Lays out text, time and date panels beside a size grip and refreshes time and date once a
 * second. The constructor creates the panels and starts the timer, refresh reads the clock it was
 * given, and resizeEvent recomputes all positions from the current size.
 */
#include "StatusBar.h"

#include <QLabel>
#include <QLocale>
#include <QSizeGrip>
#include <QTimer>

#include "app/Services.h"
#include "app/Twips.h"

namespace {
constexpr int TextMinWidth = 2200;  // twips
constexpr int TimeWidth = 1440;
constexpr int DateWidth = 1440;
constexpr int GapPx = 2;

QLabel* panel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setIndent(2);
    return l;
}
}  // namespace

StatusBar::StatusBar(QWidget* parent, Clock& clock, const QString& text)
    : QWidget(parent), clock_(clock), text_(panel(this)), time_(panel(this)), date_(panel(this)),
      grip_(new QSizeGrip(this)), timer_(new QTimer(this)) {
    // Opaque, so the status line beneath never shows through between panels.
    setAutoFillBackground(true);
    text_->setText(text);
    text_->setToolTip(text);
    time_->setAlignment(Qt::AlignCenter);
    date_->setAlignment(Qt::AlignCenter);
    // Fills time and date at once, as the timer first fires a second later.
    refresh();
    connect(timer_, &QTimer::timeout, this, &StatusBar::refresh);
    timer_->start(1000);
}

void StatusBar::refresh() {
    const QDateTime now = clock_.now();
    const QLocale locale = QLocale::system();
    time_->setText(locale.toString(now.time(), QLocale::ShortFormat));
    date_->setText(locale.toString(now.date(), QLocale::ShortFormat));
}

void StatusBar::resizeEvent(QResizeEvent*) {
    const int h = height();
    const int timeW = twips::toPixels(TimeWidth);
    const int dateW = twips::toPixels(DateWidth);
    const int gripW = h;
    // With time and date at 96 pixels each, a bar 500 wide and 20 high leaves 500 - 20 - 96 - 96 -
    // 4 = 284 for the text. On a narrow bar the minimum wins instead.
    const int textW = qMax(twips::toPixels(TextMinWidth), width() - gripW - timeW - dateW - 2 * GapPx);
    text_->setGeometry(0, 0, textW, h);
    time_->setGeometry(textW + GapPx, 0, timeW, h);
    date_->setGeometry(textW + GapPx + timeW + GapPx, 0, dateW, h);
    grip_->setGeometry(width() - gripW, 0, gripW, h);
}
