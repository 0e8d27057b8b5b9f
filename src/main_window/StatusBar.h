#pragma once

#include <QWidget>

class Clock;
class QLabel;
class QSizeGrip;
class QTimer;

// The status bar along the bottom edge: a text panel that takes the width
// the others leave, then a time panel and a date panel that keep
// themselves current from the clock.
class StatusBar : public QWidget {
public:
    StatusBar(QWidget* parent, Clock& clock, const QString& text);

    QLabel* textPanel() const { return text_; }
    QLabel* timePanel() const { return time_; }
    QLabel* datePanel() const { return date_; }

    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Clock& clock_;
    QLabel* text_;
    QLabel* time_;
    QLabel* date_;
    QSizeGrip* grip_;
    QTimer* timer_;
};
