/*
 * Lists the drives of the machine with their types. Each click on cmdgetdrives asks the platform
 * about the 26 letters in turn, collects one line per recognised drive in list_ and then puts the
 * whole text into the box at once.
 */
#include "Form4.h"

#include <QIcon>

#include "Controls.h"
#include "app/App.h"
#include "app/Twips.h"
#include "platform/Platform.h"

Form4::Form4(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Drives and types"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/drives.png")));
    setClientTwips(2430, 1500, 4440, 4470);

    txtalldrives = twips::make<QPlainTextEdit>(this, "txtalldrives", 840, 480, 2775, 3255);
    system_info::setMultiLine(txtalldrives);
    cmdgetdrives = twips::make<QPushButton>(this, "cmdgetdrives", "Get drives and types", 720, 3960, 1695, 375);
    Command2 = twips::make<QPushButton>(this, "Command2", "Return", 2760, 3960, 1215, 375);
    connect(cmdgetdrives, &QPushButton::clicked, this, &Form4::cmdgetdrives_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);

    setTabOrder(txtalldrives, cmdgetdrives);
    setTabOrder(cmdgetdrives, Command2);
}

void Form4::cmdgetdrives_Click() {
    // list_ outlasts the click, so without this a second click would add the drives again below
    // the first list.
    list_.clear();
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const QString root = QLatin1Char(letter) + QStringLiteral(":\\");
        const char* text = nullptr;
        switch (app().platform().GetDriveTypeA(toPlatform(root))) {
        case platform::DRIVE_REMOVABLE: text = "  is a Removeable Drive"; break;
        case platform::DRIVE_FIXED: text = "  is a Local Drive"; break;
        case platform::DRIVE_REMOTE: text = "  is a Network Drive"; break;
        case platform::DRIVE_CDROM: text = "  is a CD-ROM Drive"; break;
        case platform::DRIVE_RAMDISK: text = "  is a RamDrive"; break;
        // This continue belongs to the for loop: a letter of another type adds no line, and text
        // is never null below.
        default: continue;
        }
        list_ += root + QLatin1String(text) + QStringLiteral("\r\n");
    }
    txtalldrives->setPlainText(list_);
}

void Form4::Command2_Click() { returnAndHide(); }
