/*
 * Builds the whole system report as one string and shows it in a red-on-white text box. Form_Load
 * gathers the figures through System into the State it was handed, writes a labelled line for each
 * fact and ends by calling Drives, which adds a block per drive and only then fills the box. The
 * State belongs to the caller and keeps its figures, while the report string starts empty at every
 * Load.
 */
#include "frmSystemInfo.h"

#include <QIcon>
#include <QPalette>

#include "Controls.h"
#include "DriveList.h"
#include "app/App.h"
#include "app/Fonts.h"
#include "app/Twips.h"

// The window keeps only a reference to state, so the State must outlive it.
frmSystemInfo::frmSystemInfo(App& app, State& state) : FormBase(app, Kind), state_(state) {
    setWindowTitle(QStringLiteral("System Information"));
    QIcon icon(QStringLiteral(":/icons/sysinfo.png"));
    icon.addFile(QStringLiteral(":/icons/sysinfo-16.png"));
    setWindowIcon(icon);
    // Fixed single border: a close button, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setClientTwips(765, 435, 7980, 6270);
    // The size can be frozen only after setClientTwips has set it, or the wrong size would be
    // locked in.
    setFixedSize(size());

    Text1 = twips::make<QPlainTextEdit>(this, "Text1", 0, 0, 7935, 5655);
    system_info::setMultiLine(Text1);
    QPalette colours = Text1->palette();
    colours.setColor(QPalette::Base, QColor(255, 255, 255));
    colours.setColor(QPalette::Text, QColor(255, 0, 0));
    Text1->setPalette(colours);
    Text1->setFont(fonts::make(QStringLiteral("Garamond"), 11.25));

    Command1 = twips::make<QPushButton>(this, "Command1", "Return", 3360, 5760, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &frmSystemInfo::Command1_Click);

    setTabOrder(Text1, Command1);
    Text1->setFocus();
}

void frmSystemInfo::append(const QString& text) { report_ += text; }

void frmSystemInfo::Form_Load() {
    State& s = state_;
    // The line break must be in place before the first append; Drives later reads the same field.
    s.lineBreak = QStringLiteral("\r\n");
    if (!s.system) s.system = std::make_unique<System>(app().platform());
    System& sys = *s.system;
    sys.FreeMemory(s.percentUsed, s.totalRamKb, s.freeRamKb);
    // SystemInfo and WinVer leave their text alone for a code they have no name for, so processor
    // and platformText may then still hold an earlier Load's text.
    sys.SystemInfo(s.processor, s.numberOfProcessors, s.activeProcessorMask);
    // System::Drives only adds to its counters and the State outlasts an unload, so without this
    // reset a second Load would report two fixed drives as four.
    s.removable = s.fixed = s.ram = s.network = s.cdRom = 0;
    sys.Drives(s.removable, s.fixed, s.cdRom, s.ram, s.network);
    sys.WinVer(s.major, s.minor, s.platformText);

    const QString& br = s.lineBreak;
    report_.clear();
    auto line = [&](const char* label, const QString& value, const char* tail = "") {
        append(QLatin1String(label) + value + QLatin1String(tail) + br);
    };
    line("Operating System     = ", s.platformText);
    line("Windows version      = ", QString::number(s.major) + QLatin1Char('.') + QString::number(s.minor));
    line("User name            = ", sys.UserName());
    line("Windows Directory    = ", sys.WinDir());
    line("System Directory     = ", sys.SystemDir());
    line("Temp Directory       = ", sys.TempDir());
    line("Keyboard Type        = ", sys.KeyboardType());
    line("Functionkeys         = ", QString::number(sys.FunctionKeys()));
    line("Computername         = ", sys.ComputerName());
    line("Number of Processors = ", QString::number(s.numberOfProcessors));
    line("Active Processor     = #", QString::number(s.activeProcessorMask));
    line("Processor Type       = ", s.processor);
    line("Total RAM            = ", QString::number(s.totalRamKb), " Kb");
    line("Free RAM             = ", QString::number(s.freeRamKb), " Kb");
    line("RAM used             = ", QString::number(s.percentUsed), " %");
    append(br);
    line("Removable drives     = ", QString::number(s.removable));
    line("Fixed drives         = ", QString::number(s.fixed));
    line("CD-ROM drives        = ", QString::number(s.cdRom));
    line("RAM drives           = ", QString::number(s.ram));
    line("Network drives       = ", QString::number(s.network));
    Drives();
}

// Relies on Form_Load having created the System and set the line break. Another call without
// clearing the report first would append every drive block again.
void frmSystemInfo::Drives() {
    State& s = state_;
    System& sys = *s.system;
    const QString& br = s.lineBreak;
    for (const QString& root : system_info::readDriveRoots(app().platform())) {
        s.root = root;
        sys.DriveInfo(s.root, s.totalBytes, s.freeBytes);
        append(br + QStringLiteral("Disk ") + s.root + QStringLiteral(" :") + br);
        append(QStringLiteral("Drive Type        = ") + sys.DriveType(s.root) + br);
        // A total of 0 means that the drive could not be queried, so its label and serial number
        // are not asked for either. Otherwise PutPoints groups the bytes: 1234567 shows as
        // 1.234.567.
        if (s.totalBytes != 0) {
            append(QStringLiteral("Total disk space  = ") + sys.PutPoints(s.totalBytes) + QStringLiteral(" Bytes") + br);
            append(QStringLiteral("Free disk space   = ") + sys.PutPoints(s.freeBytes) + QStringLiteral(" Bytes") + br);
            append(QStringLiteral("Volumelabel       = ") + sys.VolumeLabel(s.root) + br);
            append(QStringLiteral("Serial Number     = ") + sys.SerialNumber(s.root) + br);
        } else {
            append(QStringLiteral("Total disk space  = No disk loaded") + br);
            append(QStringLiteral("Free disk space   = -") + br);
            append(QStringLiteral("Volumelabel       = -") + br);
            append(QStringLiteral("Serial Number     = -") + br);
        }
    }
    // The box shows the CR LF breaks as lines, from the top.
    Text1->setPlainText(report_);
    Text1->moveCursor(QTextCursor::Start);
}

void frmSystemInfo::Command1_Click() { returnAndUnload(); }
