#pragma once

#include <QDateTime>
#include <QPointF>
#include <QPushButton>
#include <QSizeF>

#include <functional>

#include "app/FormBase.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

// The countdown to the year 2000.
class frmMillen : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::frmMillen;
    explicit frmMillen(App& app);

    void Form_Load() override;

    // Where "Show Large" puts a window of the given outer size: centred on
    // the screen, in twips, half twips kept.
    static QPointF centredPlace(QSizeF screen, double width, double height);

    // Number text: a blank before a number of 0 or more, a minus sign before a negative one.
    static QString numberText(qint64 n);

    // The screen's size in twips; tests put a screen of their own here.
    std::function<QSizeF()> screenTwips;

    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer* Timer1 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileTop = nullptr;
    QAction* mnuSize = nullptr;
    QAction* mnuFileExit = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Command1_Click();
    void Timer1_Timer();
    void Form_MouseDown(Qt::MouseButton Button, const QPoint& globalPos);
    void mnuSize_Click();
    void mnuFileExit_Click();

    void updateDateLine(const QDate& today);

    QDate TodayDate;
    QDate TargetDate;
    short WeekdayNumber = 0;
    QString DayName;
    // Wider than the 16 bits the day count once had, so dates far from 2000 show their true count.
    qint64 DaysLeft = 0;
    QString HoursLeftText;
    QString MinutesLeftText;
    QString SecondsLeftText;

    // The texts of the three lines as last worked out.
    QString dateLine_;
    QString daysLine_;
    QString timeLine_;
    int timeLineSecondsLeft_ = -1;
};
