/*
 * Shows the free bytes of one drive in a small window. A click on Command1 passes the typed text
 * to DiskSpace, which builds a root path from it, asks the platform for the drive's geometry and
 * writes the grouped figure into Label1. An empty box brings up a message instead, and no query is
 * made.
 */
#include "Form3.h"

#include <QIcon>
#include <QLocale>

#include <limits>

#include "Grouping.h"
#include "app/App.h"
#include "app/Fonts.h"
#include "app/Twips.h"
#include "platform/Platform.h"

namespace {

// Blanks only, as the runtime's Trim; other white space stays.
QString trimBlanks(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == QLatin1Char(' ')) ++from;
    while (to > from && s[to - 1] == QLatin1Char(' ')) --to;
    return s.mid(from, to - from);
}

// The number format "###,###": digits grouped in threes with the user's
// thousands separator, and no digit at all for 0.
QString thousands(std::int64_t n) {
    return n == 0 ? QString() : system_info::groupInThrees(n, QLocale().groupSeparator());
}

}  // namespace

Form3::Form3(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Drive Free space"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/harddisk.png")));
    setClientTwips(2910, 2925, 3225, 2055);

    Label2 = twips::make<QLabel>(this, "Label2", "Enter Drive letter:", 120, 120, 2055, 255);
    Label2->setFont(fonts::make(QStringLiteral("Garamond"), 11.25, true));

    Text1 = twips::make<QLineEdit>(this, "Text1", 2400, 120, 375, 285);
    Text1->setMaxLength(std::numeric_limits<int>::max());

    Label1 = twips::make<QLabel>(this, "Label1", 120, 600, 3015, 375);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(fonts::make(QStringLiteral("MS Sans Serif"), 8.25, true));

    Command1 = twips::make<QPushButton>(this, "Command1", "Get free space", 360, 1320, 1215, 375);
    Command2 = twips::make<QPushButton>(this, "Command2", "Return", 1800, 1320, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
}

void Form3::Form_Load() {
    // Focus can go only to a control of a visible window.
    app().windows().show(Kind);
    Text1->setFocus();
}

double Form3::DiskSpace(const QString& DrivePath) {
    // Only the first character after leading blanks counts, so "  c:\temp" asks for "c:\".
    const std::string root = toPlatform(trimBlanks(DrivePath).left(1) + QStringLiteral(":\\"));
    platform::DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!app().platform().GetDiskFreeSpaceA(root, sectorsPerCluster, bytesPerSector, freeClusters, totalClusters))
        return -1;
    // The cast comes first so that the whole product is computed in 64 bits: 8 sectors of 512
    // bytes in 2,000,000 free clusters make 8,192,000,000, more than 32 bits hold.
    const std::int64_t count = static_cast<std::int64_t>(sectorsPerCluster) * bytesPerSector * freeClusters;
    Label1->setText(thousands(count) + QStringLiteral(" bytes"));
    // A double holds whole numbers exactly up to 2^53, so a larger count may come back rounded;
    // the label is made from the integer.
    return static_cast<double>(count);
}

void Form3::Command1_Click() {
    if (Text1->text().isEmpty()) {
        app().msgBox(this, QStringLiteral("Try typing a drive letter. It works better!"));
        return;
    }
    DiskSpace(Text1->text());
    // The click moved the focus to the button; this returns it to the box for the next letter.
    Text1->setFocus();
}

void Form3::Command2_Click() { returnAndHide(); }
