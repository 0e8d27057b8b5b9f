/*
 * Opens a file named by the user through the shell. Command1_Click sorts the text into three
 * cases: blank opens the root of drive C:, a file that fileExists does not find brings a message,
 * and one that it finds goes to ShellExecuteA. The text is used as typed, without trimming.
 */
#include "Form6.h"

#include <QIcon>

#include <algorithm>
#include <limits>

#include "app/App.h"
#include "app/Fonts.h"
#include "app/Twips.h"
#include "platform/Platform.h"

namespace {

bool isBlank(const QString& s) {
    // Empty text counts as blank too, as all_of is true for an empty range; a tab does not count.
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

// What stands for My Computer on this host: the root of drive C:.
constexpr const char* MyComputer = "C:\\";

}  // namespace

Form6::Form6(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Open files"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/sheet.png")));
    setClientTwips(2370, 3120, 4680, 2115);

    const QFont garamond = fonts::make(QStringLiteral("Garamond"), 9.75, true);
    Label2 = twips::make<QLabel>(this, "Label2",
                                 "Type the full path of the program in the text box.  Then click 'Open file' and it "
                                 "will run.  Leave it blank to open My Computer.",
                                 360, 120, 4095, 735);
    Label2->setFont(garamond);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = twips::make<QLabel>(this, "Label1", "File to be opened:", 120, 960, 1695, 255);
    Label1->setFont(garamond);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    txtfile = twips::make<QLineEdit>(this, "txtfile", 1920, 930, 2535, 285);
    // QLineEdit stops at 32767 characters by default; raising the limit keeps longer text from
    // being cut.
    txtfile->setMaxLength(std::numeric_limits<int>::max());

    Command1 = twips::make<QPushButton>(this, "Command1", "Open file", 480, 1440, 1455, 375);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);

    Command2 = twips::make<QPushButton>(this, "Command2", "Return", 2520, 1440, 1455, 375);
    connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);

    setTabOrder(txtfile, Command1);
    setTabOrder(Command1, Command2);
}

// Normal files only: read-only and archive files count; hidden and system
// files, folders and volume labels do not.
bool Form6::fileExists(const QString& pattern) const {
    try {
        return !app().platform().Dir(toPlatform(pattern), platform::vbNormal).empty();
    } catch (const platform::RuntimeError&) {
        // A drive that is missing or not ready holds no such file.
        return false;
    }
}

void Form6::Command1_Click() {
    const QString text = txtfile->text();
    // The shell uses this handle as the parent of any message window it shows itself.
    const auto owner = static_cast<platform::HWND>(winId());
    platform::Platform& p = app().platform();
    // This test has to come before fileExists, or a blank box would be treated as a file name and
    // not as a request for My Computer.
    if (isBlank(text)) {
        p.ShellExecuteA(owner, "Open", "", "", MyComputer, platform::SW_SHOWNORMAL);
        return;
    }
    if (!fileExists(text)) {
        app().msgBox(this, QStringLiteral("The file in the text box does not exist."), MsgIcon::Exclamation);
        return;
    }
    const std::string file = toPlatform(text);
    // The opened program gets this path as its working directory, not the folder that its own file
    // is in.
    const std::string folder = p.AppPath();
    p.ShellExecuteA(owner, "Open", file.c_str(), "", folder.c_str(), platform::SW_SHOWNORMAL);
}

void Form6::Command2_Click() { returnAndHide(); }
