/*
 * Lays out fifteen applet pictures with captions in a grid and starts the matching applet when
 * either is clicked. One index ties the parts together: it selects the table entry, the picture
 * resource, the slot in Icon and Iconname, and the Index property that eventFilter reads back from
 * the clicked label. Icon_Click then turns that index into a command line for Module2.
 */
#include "Form2.h"

#include <QCursor>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

#include "Module2.h"
#include "app/App.h"
#include "app/Fonts.h"
#include "app/Twips.h"

namespace {

struct Applet {
    const char* caption;
    const char* part;  // what follows the shell's applet entry point
};

// The order is tied to the picture resources, which are named by number, and to the cases in
// nameHeight; moving an entry means changing both.
constexpr std::array<Applet, Form2::AppletCount> applets{{
    {"Add New Hardware", "sysdm.cpl @1"},
    {"Add/Remove Programs", "appwiz.cpl,,1"},
    {"Date/Time", "timedate.cpl"},
    {"Display", "desk.cpl,,0"},
    {"Internet", "inetcpl.cpl,,0"},
    {"Joystick", "joy.cpl"},
    {"Keyboard", "main.cpl @1"},
    {"Modems", "modem.cpl"},
    {"Mouse", "main.cpl @0"},
    {"Multimedia", "mmsys.cpl,,0"},
    {"Network", "netcpl.cpl"},
    {"Passwords", "password.cpl"},
    {"Regional Settings", "intl.cpl,,0"},
    {"Sounds", "mmsys.cpl @1"},
    {"System", "sysdm.cpl,,0"},
}};

// The tops are listed because the gaps between rows differ: 960 twips, then 840. Each caption
// starts 480 below the top of its picture.
constexpr int rowTops[] = {120, 1080, 1920};
constexpr int nameTops[] = {600, 1560, 2400};

int nameHeight(int i) {
    if (i == 0) return 375;
    if (i == 1 || i == 12) return 495;
    return 255;
}

// Made by a function at run time, since a QPixmap needs the application object to exist first. The
// hot spot is pixel 13, 5 of the image.
QCursor pointingHand() { return QCursor(QPixmap(QStringLiteral(":/cursors/hand.png")), 13, 5); }

}  // namespace

Form2::Form2(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Control Panel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/controlpanel.png")));
    setClientTwips(2100, 1470, 5535, 4380);

    const QCursor hand = pointingHand();
    for (int i = 0; i < AppletCount; ++i) {
        // Index 7 falls in column 2 of row 1, which puts its picture at 2400, 1080 and its caption
        // at 2160, 1560.
        const int column = i % 5, row = i / 5;

        QLabel* picture = twips::make<QLabel>(this, "Icon", 240 + 1080 * column, rowTops[row], 495, 495);
        picture->setProperty("Index", i);
        picture->setPixmap(QPixmap(QStringLiteral(":/applets/%1.png").arg(i)));
        picture->setScaledContents(true);
        picture->setCursor(hand);
        picture->installEventFilter(this);
        Icon[i] = picture;

        QLabel* name = twips::make<QLabel>(this, "Iconname", QString::fromLatin1(applets[i].caption), 1080 * column,
                                           nameTops[row], 975, nameHeight(i));
        name->setProperty("Index", i);
        name->setFont(fonts::make(QStringLiteral("MS Sans Serif"), 8.25, false, true));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setWordWrap(true);
        name->setCursor(hand);
        name->installEventFilter(this);
        Iconname[i] = name;
    }

    Label1 = twips::make<QLabel>(
        this, "Label1",
        "Note:  These are only the basic Control Panel functions.  You may have others not listed here.", 600, 3120,
        4455, 495);
    Label1->setFont(fonts::make(QStringLiteral("Garamond"), 9.75, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Command1 = twips::make<QPushButton>(this, "Command1", "Return", 2160, 3840, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

// A click is a left press and release over the same picture or caption; a
// caption starts the applet of the picture above it.
bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt delivers the release to the label that got the press even if the pointer has since
        // left it, so the rectangle test drops a press that was dragged away.
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            Icon_Click(static_cast<std::int16_t>(label->property("Index").toInt()));
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

void Form2::Icon_Click(std::int16_t Index) {
    if (Index < 0 || Index >= AppletCount) return;
    // Index 2 gives rundll32.exe shell32.dll,Control_RunDLL timedate.cpl.
    Module2::RunCommand(app().platform(),
                        QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL ") + QLatin1String(applets[Index].part));
}

void Form2::Command1_Click() { returnAndHide(); }
