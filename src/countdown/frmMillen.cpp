/*
 * Shows a countdown to 1 January 2000 and a popup menu that can also resize the main window.
 * Form_Load fills the date line; a timer then refreshes the time and days lines ten times a second
 * from one clock reading. Finished texts are cached in members and rebuilt only when the second or
 * the date changes. The window reaches the others through app().windows(), and its Return button
 * hides it, so the widget and its timer live on until it is unloaded.
 */
#include "frmMillen.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "app/App.h"
#include "app/Fonts.h"
#include "app/Twips.h"

namespace {

// Sunday comes first, to match WeekdayNumber, which runs from 1 for Sunday to 7 for Saturday.
const char* const DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// One row per label: the constructor creates the label and stores it through the member pointer.
// These pointers are taken outside the class, so the label members have to be accessible from
// here.
struct LabelSpec {
    QLabel* frmMillen::*label;
    const char* name;
    const char* caption;
    int left, top, width, height;
    bool grey;
};

const LabelSpec Labels[] = {
    {&frmMillen::Label4, "Label4", "Today is -", 120, 120, 855, 255, false},
    {&frmMillen::Label1, "Label1", "Label1", 960, 120, 2175, 255, true},
    {&frmMillen::Label5, "Label5", "That's ", 120, 480, 615, 255, false},
    {&frmMillen::Label6, "Label6", "Label6", 960, 480, 1215, 255, true},
    {&frmMillen::Label8, "Label8", "Label8", 120, 840, 3015, 255, true},
    {&frmMillen::Label2, "Label2", "Until the year 2000!", 240, 1200, 1935, 255, false},
};

// A popup menu whose items are chosen with the left button only; a release
// of another button over an item leaves the menu open.
class LeftButtonMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    // The menu opens on the press of the right button, so the release of that same button can
    // arrive here and must not choose an item.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }
};

QSizeF primaryScreenTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->size() : QSize();
    return {double(twips::fromPixels(px.width())), double(twips::fromPixels(px.height()))};
}

}  // namespace

// The screen size is kept as a callable, so mnuSize_Click gets the size current at the time of the
// click.
frmMillen::frmMillen(App& app) : FormBase(app, Kind), screenTwips(primaryScreenTwips) {
    // Fixed single border: close and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Y2K countdown!"));
    QIcon icon(QStringLiteral(":/icons/alarmclock.png"));
    icon.addFile(QStringLiteral(":/icons/alarmclock-16.png"));
    setWindowIcon(icon);
    setClientTwips(2625, 2415, 4170, 2115);
    // Locks the size the window has now, so it must come after setClientTwips.
    setFixedSize(size());

    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    face.setColor(QPalette::WindowText, face.color(QPalette::ButtonText));
    setPalette(face);
    setAutoFillBackground(true);

    const QFont font = fonts::make(QStringLiteral("MS Sans Serif"), 8.25);
    QPalette grey = face;
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    for (const LabelSpec& s : Labels) {
        auto* label = twips::make<QLabel>(this, s.name, s.caption, s.left, s.top, s.width, s.height);
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A press on a control stays with it: only the bare surface offers the menu.
        label->setAttribute(Qt::WA_NoMousePropagation);
        // The other labels keep the window's own colours, which show through them.
        if (s.grey) {
            label->setPalette(grey);
            label->setAutoFillBackground(true);
        }
        this->*s.label = label;
    }

    Command1 = twips::make<QPushButton>(this, "Command1", "Return", 1440, 1680, 1215, 375);
    Command1->setFont(font);
    Command1->setAttribute(Qt::WA_NoMousePropagation);
    connect(Command1, &QPushButton::clicked, this, &frmMillen::Command1_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Until the first tick, 100 ms after the start, Label6 and Label8 still show their captions
    // from the table.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmMillen::Timer1_Timer);
    Timer1->start();

    mnuFile = new LeftButtonMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileTop = mnuFile->addAction(QStringLiteral("&Always on top"));
    mnuFileTop->setObjectName(QStringLiteral("mnuFileTop"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("blank"));
    mnuSize = mnuFile->addAction(QStringLiteral("&Show Large"));
    mnuSize->setObjectName(QStringLiteral("mnuSize"));
    mnuSize->setCheckable(true);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("blank2"));
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(mnuSize, &QAction::triggered, this, &frmMillen::mnuSize_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmMillen::mnuFileExit_Click);
}

// Keeps a column for the sign: 5 gives " 5" and -5 gives "-5". The texts joined around it rely on
// that leading space.
QString frmMillen::numberText(qint64 n) {
    const QString digits = QString::number(n);
    return n >= 0 ? QLatin1Char(' ') + digits : digits;
}

// All values are in twips. A screen of 15360 by 11520 and a window of 3975 by 4020 give left 7680
// - 1987.5 = 5692.5 and top 5760 - 2010 = 3750.
QPointF frmMillen::centredPlace(QSizeF screen, double width, double height) {
    const float left = float(screen.width()) / 2 - float(width) / 2;
    const float top = float(screen.height()) / 2 - float(height) / 2;
    return {left, top};
}

// Sets only Label1; the days line is worked out here too but reaches Label6 with the first tick.
void frmMillen::Form_Load() { updateDateLine(app().clock().now().date()); }

void frmMillen::updateDateLine(const QDate& today) {
    // Everything on this line follows from the date alone: worked out once a day.
    if (today != TodayDate) {
        TodayDate = today;
        TargetDate = QDate(2000, 1, 1);
        // Qt counts Monday as 1 and Sunday as 7, so Sunday becomes 7 % 7 + 1 = 1 and Saturday 6 %
        // 7 + 1 = 7.
        WeekdayNumber = static_cast<short>(TodayDate.dayOfWeek() % 7 + 1);
        DayName = QString::fromLatin1(DayNames[WeekdayNumber - 1]);
        DaysLeft = TodayDate.daysTo(TargetDate);
        dateLine_ = DayName + QLatin1Char(' ') + QLocale().toString(TodayDate, QLocale::ShortFormat);
        // The rest of today is counted by the time line, so only whole days after today remain: on
        // 30 December 1999 DaysLeft is 2 and the line reads " 1 day, ".
        const qint64 days = DaysLeft - 1;
        daysLine_ = numberText(days) + (days == 1 ? QStringLiteral(" day, ") : QStringLiteral(" days,"));
    }
    Label1->setText(dateLine_);
}

void frmMillen::Timer1_Timer() {
    // One reading serves both lines, so at midnight they cannot disagree by a day.
    const QDateTime now = app().clock().now();
    const QTime time = now.time();
    // The three parts add up to the time until midnight, with seconds running from 60 down to 1.
    // At 22:58:30 they are 1, 1 and 30; at 23:59:00 they are 0, 0 and 60.
    const int hours = 23 - time.hour();
    const int minutes = 59 - time.minute();
    const int seconds = 60 - time.second();
    // Ten ticks a second: the text changes only with the second.
    const int secondsLeft = (hours * 60 + minutes) * 60 + seconds;
    if (secondsLeft != timeLineSecondsLeft_) {
        timeLineSecondsLeft_ = secondsLeft;
        HoursLeftText = numberText(hours);
        MinutesLeftText = numberText(minutes);
        SecondsLeftText = numberText(seconds);
        const QString hourWord = hours == 1 ? QStringLiteral(" hour, ") : QStringLiteral(" hours, ");
        const QString minuteWord = minutes == 1 ? QStringLiteral(" minute and ") : QStringLiteral(" minutes and ");
        const QString secondWord = seconds == 1 ? QStringLiteral(" second") : QStringLiteral(" seconds");
        timeLine_ = HoursLeftText + hourWord + MinutesLeftText + minuteWord + SecondsLeftText + secondWord;
    }
    Label8->setText(timeLine_);

    // Must come before Label6 is set, since it rebuilds daysLine_ when the date has changed.
    updateDateLine(now.date());

    Label6->setText(daysLine_);
}

void frmMillen::Command1_Click() { returnAndHide(); }

void frmMillen::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown(event->button(), event->globalPosition().toPoint());
    event->accept();
}

void frmMillen::Form_MouseDown(Qt::MouseButton Button, const QPoint& globalPos) {
    if (Button == Qt::RightButton) mnuFile->popup(globalPos);
}

// Switches the main window between its two heights and centres it, loading it first if needed. The
// first click checks the item, so wasLarge is false and the height becomes 4020; the next one
// brings back 2235.
void frmMillen::mnuSize_Click() {
    // The action has already flipped its own check mark; the old state decides.
    const bool wasLarge = !mnuSize->isChecked();
    Windows& windows = app().windows();
    FormBase& main = windows.ref(WindowKind::Form1);
    // Hiding queues a check that ends the program if nothing is on screen. It runs after this
    // handler, when the show at the end has made the main window visible again.
    windows.hide(WindowKind::Form1);
    // setChecked does not emit triggered, so this slot is not entered again.
    mnuSize->setChecked(!wasLarge);
    main.setWidth(3975);
    main.setHeight(wasLarge ? 2235 : 4020);
    // Width and Height are read back after both were set, so the centring uses the new outer size.
    const QPointF place = centredPlace(screenTwips(), main.Width(), main.Height());
    main.setLeft(place.x());
    main.setTop(place.y());
    windows.show(WindowKind::Form1);
}

void frmMillen::mnuFileExit_Click() {
    // Runs this window's Form_Unload, which exitNow would not do. The widget is only deleted
    // later, so app() can still be used on the next line.
    app().windows().unload(Kind);
    app().exitNow();
}
