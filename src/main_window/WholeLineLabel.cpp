/*
 * Replaces QLabel's own painting: paintEvent lays out the text line by line, keeps the lines that
 * fit and then draws them.
 */
#include "WholeLineLabel.h"

#include <QPainter>
#include <QTextLayout>

WholeLineLabel::WholeLineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void WholeLineLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text(), font());
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> whole;
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, top));
        top += line.height();
        // In a height of 40 with lines of 16, top reaches 16, 32 and 48, so the third line is
        // dropped.
        if (top > area.height()) break;
        whole.append(line);
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // The lines refer to layout, so it must still exist here.
    for (const QTextLine& line : whole) line.draw(&painter, area.topLeft());
}
