#include "frmAbout.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>

#include "PropertyBag.h"
#include "URLLink.h"
#include "app/App.h"
#include "app/Fonts.h"
#include "app/Twips.h"

namespace {

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// One line of the etched separator, from x1 to x2 at y, in twips.
void makeLine(QWidget* parent, const char* name, int x1, int x2, int y, int pixels, const QColor& colour) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    const int left = twips::toPixels(x1);
    line->setGeometry(left, twips::toPixels(y), twips::toPixels(x2) - left + 1, pixels);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, colour);
    line->setPalette(p);
    line->setAutoFillBackground(true);
}

}  // namespace

PropertyBag frmAbout::URLLink1Layout() {
    return {{QStringLiteral("text"), QStringLiteral("Visit the Torvane Homepage!")},
            {QStringLiteral("url"), URLLink::HomePage()}};
}

void frmAbout::showEvent(QShowEvent* event) {
    // Kept out of the taskbar by asking the window manager, not by tying the
    // box to the main window, which would keep it above the main window.
    app().windowManager().keepOffTaskbar(*this);
    FormBase::showEvent(event);
}

frmAbout::frmAbout(App& app) : FormBase(app, Kind) {
    // A fixed dialog frame, with no minimise or maximise. A window of its own
    // rather than a dialog, which the window manager would keep above the
    // program's other windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Torvane 3.0"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/about.png")));
    setClientTwips(1875, 2010, 5730, 3555);
    setFixedSize(size());

    cmdOK = twips::make<QPushButton>(this, "cmdOK", "OK", 4245, 2880, 1260, 345);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    lblTitle = twips::make<QLabel>(this, "lblTitle", "Torvane", 1080, 240, 3285, 480);
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle->setFont(fonts::make(QStringLiteral("Garamond"), 21.75, true));
    setTextColour(lblTitle, QColor(192, 0, 0));

    lblVersion = twips::make<QLabel>(this, "lblVersion", "Version 3.0", 1080, 780, 3285, 225);
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblVersion->setFont(fonts::make(QStringLiteral("Garamond"), 12, true));

    lblDescription = twips::make<QLabel>(this, "lblDescription",
                                         "This is the third version of the program: Torvane!  It comes with many "
                                         "more features than the versions before it, and I hope you enjoy them.  "
                                         "Torvane is free, so play around with it and see what it can do.",
                                         1080, 1200, 3285, 1170);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setWordWrap(true);
    setTextColour(lblDescription, Qt::black);

    makeLine(this, "Line1(1)", 90, 5654, 2445, 1, QColor(128, 128, 128));
    makeLine(this, "Line1(0)", 105, 5654, 2460, 2, QColor(255, 255, 255));

    lblDisclaimer = twips::make<QLabel>(
        this, "lblDisclaimer", "Go ahead and distribute this program to all of your friends!  It's free!", 255, 2625,
        3870, 465);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setWordWrap(true);
    setTextColour(lblDisclaimer, Qt::black);

    URLLink1 = twips::make<URLLink>(this, "URLLink1", 600, 3120, 3375, 375, app);
    URLLink1->ReadProperties(URLLink1Layout());
}

// cmdOK is the default button: Enter presses it wherever the focus is.
void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (isPlainEnter(*event)) {
        cmdOK->click();
        return;
    }
    FormBase::keyPressEvent(event);
}

// Only the About box goes; the main window is left as it is.
void frmAbout::cmdOK_Click() { app().windows().unload(Kind); }
