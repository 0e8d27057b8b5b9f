/*
 * Builds a family of windows from one constant table, so that their classes need no layout code of
 * their own. The constructor looks up the entry for its window kind with shapeOf(), then sets the
 * title, the client area, the labels and the Return button from it. setLook() gives each label its
 * alignment and font. Of the entry only the choice between hiding and unloading is kept, in
 * unloadOnReturn_, and Command1_Click() reads it when the button is pressed. A new window of this
 * sort needs an entry in shapes and a class that passes its kind.
 */
#include "TipWindow.h"

#include <QIcon>
#include <QLabel>
#include <algorithm>
#include <array>
#include <iterator>

#include "app/Fonts.h"
#include "app/Twips.h"

namespace {

// A place and size in twips. The table fills it by position, so the order of the four numbers
// matters: {2640, 1320, 1095, 375} is a button 2640 from the left, 1320 from the top, 1095 wide
// and 375 high.
struct Box {
    int left, top, width, height;
};

// What Return does with the window: Hide leads to returnAndHide() and Unload to returnAndUnload().
// In the table Form8 to Form13 hide, and Form14 to Form17 unload.
enum class OnReturn { Hide, Unload };

// Plain labels keep the window's font and stand left-aligned.
enum class Look { Plain, Warning, Heading };

// The defaults make a slot that the table leaves out an unused one: its name is null and the
// constructor passes over it.
struct TipLabel {
    const char* name = nullptr;  // null ends a window's labels
    Box box{};
    Look look = Look::Plain;
    const char* text = "";
};

// One window's whole description. It holds plain pointers and numbers, which lets the table be
// constexpr. The client box places the window, while the boxes of the button and the labels count
// from the corner of the client area. The ten label slots are a fixed limit: Form17 fills all of
// them, the others use two, and an eleventh label needs a larger array.
struct TipShape {
    WindowKind kind;
    const char* caption;
    Box client;
    Box returnButton;
    const char* returnTip;
    OnReturn onReturn;
    std::array<TipLabel, 10> labels;
};

// The registry windows share this text through their Look::Warning label. The name does not clash
// with that look, because Look is a scoped enum.
constexpr const char* Warning = "ALWAYS BACK UP THE REGISTRY!";

// clang-format off
constexpr TipShape shapes[] = {
    {WindowKind::Form8, "Remove My Documents", {1305, 2235, 6765, 2805}, {2640, 1320, 1095, 375}, "Go Back", OnReturn::Hide,
     {{
         {"Label2", {240, 240, 6495, 855}, Look::Plain,
          "Open Regedit.  Go to:  HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer.  Make a new DWord value.  Name it \"NoRecentDocsMenu\".  Double click it and change the default value to 1.  Close Regedit and restart.  There you go!"},
         {"Label1", {1440, 2040, 3375, 615}, Look::Warning, Warning},
     }}},
    {WindowKind::Form9, "Remove Favorites", {1305, 2115, 6840, 2865}, {2640, 1440, 1095, 375}, "Go Back", OnReturn::Hide,
     {{
         {"Label2", {120, 240, 6495, 855}, Look::Plain,
          "Open Regedit.  Go to HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer.  Chose Edit/New/DWORD Value.  Change the default name to NoFavoritesMenu.  Change Value Data to 1.  Click ok and close regedit."},
         {"Label1", {1440, 2040, 3375, 615}, Look::Warning, Warning},
     }}},
    {WindowKind::Form10, "Customize the Start Menu", {1275, 2085, 6930, 2895}, {2880, 1440, 1215, 375}, "", OnReturn::Hide,
     {{
         {"Label1", {120, 120, 6615, 1095}, Look::Plain,
          "Change options with the Start Menu by running Regedit.  Goto HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer and you will see some DWord values.  You can add or modify them.  An example is if you don't want a Favorites menu, add a new DWord value and name is NoFavoritesMenu."},
         {"Label2", {1800, 2040, 3375, 615}, Look::Warning, Warning},
     }}},
    {WindowKind::Form12, "Remove Log Off", {1410, 2205, 6780, 2655}, {2760, 1200, 1215, 375}, "", OnReturn::Hide,
     {{
         {"Label2", {120, 240, 6495, 735}, Look::Plain,
          "To remove the Log Off option, run Regedit.  Go to HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer.  Once there, create a new DWord value and name it NoLogOff.  Restart your computer."},
         {"Label1", {1680, 1800, 3375, 615}, Look::Warning, Warning},
     }}},
    {WindowKind::Form13, "Rename or delete Recycle Bin", {1185, 2235, 7140, 2760}, {2880, 1320, 1215, 375}, "", OnReturn::Hide,
     {{
         {"Label2", {360, 240, 6735, 855}, Look::Plain,
          "To have the option to rename or delete the Recycle Bin from desktop, run Regedit.  Go to [HKEY_CLASSES_ROOT\\CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\ShellFolder] and Modify  40 01 00 20  to  70 01 00 20.  Close Regedit.  Right-click on the Recycle Bin and rename it.  Or delete it."},
         {"Label1", {1800, 1920, 3375, 615}, Look::Warning, Warning},
     }}},
    {WindowKind::Form14, "Put program in Recycle Bin's context menu", {1230, 1845, 7080, 3015}, {2880, 1560, 1215, 375}, "", OnReturn::Unload,
     {{
         {"Label1", {240, 120, 6495, 1215}, Look::Plain,
          "Open Regedit.  Goto: HKEY_CLASSES_ROOT\\CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\Shell.  Create a new key with the name of your program (ie. Torvane).  Then make a key inside the new key and name it Command.  In the right-pane of Command double-click on (Default) and type the path of the program.  Close Regedit.  You may need to restart your computer before this new setting takes place."},
         {"Label2", {2040, 2160, 3375, 615}, Look::Warning, Warning},
     }}},
    {WindowKind::Form15, "Change shell folders", {1230, 1950, 7245, 2670}, {2880, 1200, 1215, 375}, "", OnReturn::Unload,
     {{
         {"Label1", {120, 240, 6855, 735}, Look::Plain,
          "You can change the desktop folder and others by opening Regedit and going to: HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders.  Just double click on the item in the right-pane and edit it."},
         {"Label2", {1800, 1800, 3375, 615}, Look::Warning, Warning},
     }}},
    {WindowKind::Form16, "InfoTips", {1710, 2115, 6270, 3075}, {2400, 1680, 1335, 375}, "", OnReturn::Unload,
     {{
         {"Label1", {480, 240, 5295, 1215}, Look::Plain,
          "To change InfoTips is easy.  All you have to do is open Regedit and hit F3.  That will bring up a search box.  Type the item that contains the infotip you wish to change (ie. Dial Up Networking).  When a key is found, then look at the right-pane and you should see for the default value the name you searched for.  The next line should be InfoTip.  Double-click that and you can change it."},
         {"Label2", {1560, 2280, 3375, 615}, Look::Warning, Warning},
     }}},
    {WindowKind::Form17, "Tips and Tricks for Windows 98", {420, 525, 8850, 5970}, {6120, 5400, 1095, 375}, "Go Back", OnReturn::Unload,
     {{
         {"Label1", {2160, 240, 3255, 375}, Look::Heading, "Tips and Tricks for Windows 98"},
         {"Label2", {0, 720, 4335, 975}, Look::Plain,
          "1.  DeskBar - Click and drag the \"My computer\" icon to the right edge of the screen.  Then click on Start, Settings, hold down CTRL and click Taskbar and Start menu.  Click on DeskBar and you will se My computer!  This tip was submitted by Kest Varrow                               "},
         {"Label3", {4440, 720, 4455, 1215}, Look::Plain,
          "2.  Eject PC? - Click Start/Programs and right-click on Windows Explorer.  Click Properties.  Click change icon.  Double-click on the icon already selected.  Click ok.  Then click Start and hover the mouse pointer just below Shut Down.  After a moment an arrow comes up.  Hover over that and you will see new options:  Suspend and Eject PC."},
         {"Label4", {0, 1800, 4455, 1095}, Look::Plain,
          "3.  Easy Start Menu - You should consider cleaning out your Start Menu.  To do this, right-click on Start and select Open.  Once there, make 4 or 5 folders, such as Microsoft or Multimedia tools, or even Games.  Then move each folder into one of the new folders you just created.  Voila!"},
         {"Label5", {4440, 2040, 4455, 1095}, Look::Plain,
          "4.  The Windows 98 Easter Egg - Double-click on your clock and click the Time Zone tab.  While holding down CTRL, click on Memphis, Egypt.  Still holding down CTRL, drag over to Memphis, Tennessee.  Still holding down CTRL, release the mouse button and click on Redmond, Washington."},
         {"Label6", {0, 2880, 4455, 375}, Look::Plain,
          "5.  Cool tools - On the Win98 CD goto Tools/Reskit and run Setup.exe.  This is the Windows 98 Resource Kit Sampler."},
         {"Label7", {4440, 3240, 4335, 855}, Look::Plain,
          "6.  New Tweak UI - On the Win98 CD, goto Tools/Reskit/Powertoy and right-click on Tweakui.inf.  Chose install from the pop-up menu.  A help screen opens.  Just close it."},
         {"Label8", {0, 3480, 4335, 855}, Look::Plain,
          "7.  What happened to New? - Right click on a short cut on your desktop.  Go to properties and change icon.  Double click the icon already selected and click OK.  Then right click on the desktop again and highlight \"New\"."},
         {"Label9", {4440, 4200, 4335, 855}, Look::Plain,
          "8.  \"Elementary, My Dear Watson!\" - Run Dr. Watson if you experience problems by going to Start/Run and typing Drwatson.  If you often experience problems, make a shortcut to Dr. Watson in your Startup folder."},
         {"Label10", {0, 4440, 4335, 1455}, Look::Plain,
          "9.  You've got questions?  Microsoft System Information's got answers - Microsoft System Information is an all-in-one app that lets you find and fix problems.  It is for beginners as well as advanced users, but don't tinker around too deep if you don't know exactly what is going on.  Launch System Information by going to Start/Programs/Accessiories/System Tools/System Information."},
     }}},
};
// clang-format on

const TipShape& shapeOf(WindowKind kind) {
    // A plain search from the front is enough for a table this short, and if a kind stood there
    // twice the first entry would win. The returned reference stays valid for the whole run, since
    // shapes has static storage.
    const auto* it =
        std::find_if(std::begin(shapes), std::end(shapes), [kind](const TipShape& s) { return s.kind == kind; });
    // Each kind passed to TipWindow must have its entry in shapes; in a debug build a missing one
    // stops the program here with this message.
    Q_ASSERT_X(it != std::end(shapes), "TipWindow", "no shape for this window kind");
    return *it;
}

// Wrapping and focus are the same for all looks, and the switch sets what differs.
void setLook(QLabel* label, Look look) {
    // The texts are single long strings without line breaks, so they fill their boxes only when
    // the label wraps them.
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    // There is no default branch: a look added to the enum needs its own case, or its labels keep
    // the alignment and font they were made with.
    switch (look) {
    case Look::Plain:
        // No font is set here, so the label goes on following the font of its window.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    case Look::Warning:
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(fonts::make(QStringLiteral("Garamond"), 12, true));
        break;
    case Look::Heading:
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(fonts::make(QStringLiteral("Times New Roman"), 9.75, true));
        break;
    }
}

}  // namespace

// The kind goes to two places, to FormBase as the window's identity and to shapeOf() as the key of
// the table. The derived classes shown add nothing after this constructor, so the window is
// complete when it ends.
TipWindow::TipWindow(App& app, WindowKind kind) : FormBase(app, kind) {
    const TipShape& shape = shapeOf(kind);
    // Kept as a member because the shape is a local name here, while the click comes long after
    // the constructor has returned.
    unloadOnReturn_ = shape.onReturn == OnReturn::Unload;
    setWindowTitle(QString::fromUtf8(shape.caption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tip.png")));
    setClientTwips(shape.client.left, shape.client.top, shape.client.width, shape.client.height);
    // The loop is bounded by the array and not by a null name, because a window that fills all ten
    // slots, as Form17 does, has no null entry to stop at.
    for (const TipLabel& l : shape.labels) {
        // Form8 names two labels, so its other eight slots are passed over here and make no
        // widget.
        if (!l.name) continue;
        const Box& b = l.box;
        // The label is made first, with its text and place, and then given its look. No pointer to
        // it is kept, as nothing in this class changes it later.
        setLook(twips::make<QLabel>(this, l.name, l.text, b.left, b.top, b.width, b.height), l.look);
    }
    const Box& b = shape.returnButton;
    Command1 = twips::make<QPushButton>(this, "Command1", "Return", b.left, b.top, b.width, b.height);
    // Set apart from the call above, which takes the caption, the name and the place but not the
    // tip.
    Command1->setToolTip(QString::fromUtf8(shape.returnTip));
    connect(Command1, &QPushButton::clicked, this, &TipWindow::Command1_Click);
}

// Both branches go back to the main window through FormBase; they differ in whether this window
// stays loaded. After returnAndUnload() the function touches no member, so it does not depend on
// the window still being there.
void TipWindow::Command1_Click() {
    if (unloadOnReturn_)
        returnAndUnload();
    else
        returnAndHide();
}
