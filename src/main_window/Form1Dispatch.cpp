/*
 * Turns toolbar captions and menu keys into actions. A plain toolbar click switches the option
 * panels, while a menu choice goes straight to a task, a side panel or another window.
 */
#include <QGroupBox>
#include <QPushButton>

#include "Form1.h"
#include "app/App.h"

// Compares each panel with the wanted one and sets it and its hide button to the same state. For
// Frame3, Command42 appears and Command10 and Command35 go. A null frame matches none and hides
// all three.
void Form1::showOnlyOptionPanel(QGroupBox* frame) {
    const std::pair<QGroupBox*, QPushButton*> panels[] = {{Frame1, Command10}, {Frame2, Command35}, {Frame3, Command42}};
    for (auto [panel, hideButton] : panels) {
        panel->setVisible(panel == frame);
        hideButton->setVisible(panel == frame);
    }
}

// The texts compared here repeat the captions in the toolbar table and are case-sensitive.
void Form1::Toolbar1_ButtonClick(const QString& caption) {
    if (caption == u"System") {
        showOnlyOptionPanel(Frame1);
        setStatus(QStringLiteral("System Options."));
    } else if (caption == u"Exit") {
        app().exitNow();
    } else if (caption == u"About") {
        app().windows().show(WindowKind::frmAbout);
    } else if (caption == u"Start Menu") {
        showOnlyOptionPanel(Frame2);
        setStatus(QStringLiteral("Start Menu Options."));
    } else if (caption == u"Desktop") {
        showOnlyOptionPanel(Frame3);
        setStatus(QStringLiteral("Desktop Options."));
    } else if (caption == u"Tips and Tricks") {
        handOffToTips();
    }
}

// Most branches set the status first, so the old text is gone before the task runs or another
// window opens.
void Form1::Toolbar1_ButtonMenuClick(const QString& key) {
    if (key == u"SysInfo") {
        setStatus(QString());
        StartSysInfo();
    } else if (key == u"WinHelp") {
        setStatus(QString());
        ShowWindowsHelp();
    } else if (key == u"CompName") {
        setStatus(QString());
        ShowComputerName();
    } else if (key == u"WinLogos") {
        setStatus(QStringLiteral("Change Windows screens."));
        setShown(logoPanel(), true);
        // The logo tabs use the same part of the window as these two panels, whose controls are
        // stacked higher, so they would cover the tabs if left visible.
        setShown(ctrlAltDelPanel() + drivePanel(), false);
    } else if (key == u"ContPnl") {
        // An empty string is still a value for the optional parameter, which is different from
        // passing no status.
        handOff(QString(), WindowKind::Form2);
    } else if (key == u"WinMode") {
        // The status line is not touched here before the call.
        ShowStartupMode();
    } else if (key == u"cad") {
        setStatus(QStringLiteral("Disable and Enable CTRL+ALT+DEL."));
        setShown(ctrlAltDelPanel(), true);
    } else if (key == u"hdd") {
        setStatus(QStringLiteral("Hard drive options."));
        setShown(drivePanel(), true);
    } else if (key == u"prog") {
        handOff(QString(), WindowKind::Form6);
    } else if (key == u"wincolor") {
        handOff(QString(), WindowKind::Form7);
    } else if (key == u"cleardoc") {
        setStatus(QString());
        ClearDocumentsMenu();
    } else if (key == u"tskbr") {
        handOff(QString(), WindowKind::Form5);
    } else if (key == u"smfold") {
        handOff(QString(), WindowKind::frmShortCuts);
    } else if (key == u"menustart") {
        setStatus(QString());
        setShown(startMenuFolderPanel(), true);
    } else if (key == u"rmvdoc") {
        handOff(QString(), WindowKind::Form8);
    } else if (key == u"rmvlo") {
        handOff(QString(), WindowKind::Form12);
    } else if (key == u"fav") {
        handOff(QString(), WindowKind::Form9);
    } else if (key == u"sm") {
        handOff(QString(), WindowKind::Form10);
    } else if (key == u"rb") {
        handOff(QString(), WindowKind::Form13);
    } else if (key == u"sys") {
        handOffToReport(QString());
    } else if (key == u"rbcont") {
        // The only key that uses this order of hand-off.
        handOffHidingFirst(QString(), WindowKind::Form14);
    } else if (key == u"sf") {
        handOff(QString(), WindowKind::Form15);
    } else if (key == u"y2k") {
        handOffToCountdown(QString());
    } else if (key == u"it") {
        handOff(QString(), WindowKind::Form16);
    }
}
