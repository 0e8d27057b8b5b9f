/*
 * Builds the main window from constant tables and handles its layout, dragging and right-click
 * menu. Each table row names the member that receives the control and, for command buttons, the
 * handler its click runs, so most new controls are a new row plus a declaration in the class. The
 * constructor runs the builders first and stackControls after them, because stacking needs every
 * control to exist. Toolbar clicks leave here as a caption or a menu key and are resolved by
 * Toolbar1_ButtonClick and Toolbar1_ButtonMenuClick. Panels, tabs and side buttons start hidden
 * and are shown later by those handlers or by the popup menu.
 */
#include "Form1.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

#include <iterator>

#include "CommandButton.h"
#include "Form11.h"
#include "PictureContainer.h"
#include "StatusBar.h"
#include "TabControl.h"
#include "ToolBar.h"
#include "WholeLineLabel.h"
#include "app/App.h"
#include "app/Fonts.h"
#include "app/Twips.h"

namespace {

constexpr int ToolbarHeight = 780;  // twips
constexpr int StatusBarHeight = 255;

QFont panelFont() { return fonts::make(QStringLiteral("Garamond"), 9.75, true); }

// The text is only shown; the key travels as the action's data and must match a comparison in
// Toolbar1_ButtonMenuClick exactly, including case.
struct MenuItem {
    const char* text;
    const char* key;
};

constexpr MenuItem SystemItems[] = {
    {"System Info", "SysInfo"},     {"Windows Help", "WinHelp"},         {"Computer Name", "CompName"},
    {"More System Info", "sys"},    {"Windows Start Up mode", "WinMode"}, {"CTRL+ALT+DEL", "cad"},
    {"Hard drive options", "hdd"},  {"Open a program", "prog"},
};
constexpr MenuItem DesktopItems[] = {
    {"Windows Colors", "wincolor"},   {"Change Windows Logos", "WinLogos"}, {"Recycle Bin", "rb"},
    {"Taskbar", "tskbr"},             {"Recycle Bin context", "rbcont"},   {"Shell folders", "sf"},
    {"Year 2000 countdown", "y2k"},   {"Change InfoTips", "it"},
};
constexpr MenuItem StartMenuItems[] = {
    {"Clear Documents menu", "cleardoc"},     {"Control Panel", "ContPnl"},
    {"View folders in Start menu", "smfold"}, {"Add menus to Start Menu", "menustart"},
    {"Remove Documents menu", "rmvdoc"},      {"Remove Favorites menu", "fav"},
    {"Customize Start Menu", "sm"},           {"Remove Log Off", "rmvlo"},
};

// The caption is also the button's identity: Toolbar1_ButtonClick compares it, so a caption
// changed here must be changed there too.
struct ToolbarButton {
    const char* caption;
    const char* toolTip;
    const char* image;
    const MenuItem* items;  // null for a plain button
};

constexpr ToolbarButton ToolbarButtons[] = {
    {"System", "Click here for System Options", ":/toolbar/computer.png", SystemItems},
    {"Desktop", "Click here for Desktop Options", ":/toolbar/desk.png", DesktopItems},
    {"Start Menu", "Click here for Start Menu Options", ":/toolbar/menu.png", StartMenuItems},
    {"Tips and Tricks", "Tips and tricks for Windows 98", ":/toolbar/binoculars.png", nullptr},
    {"About", "About Torvane 3.0", ":/toolbar/question.png", nullptr},
    {"Exit", "Leave Torvane 3.0", ":/toolbar/exit.png", nullptr},
};
// Counts table rows, so the separator falls between Tips and Tricks, the fourth, and About, the
// fifth.
constexpr int ButtonsBeforeSeparator = 4;
// buildToolbar sees the item tables only as pointers and reads this many rows from each. A shorter
// table would be read past its end, and rows after the eighth would be left out.
constexpr int ItemsPerMenu = 8;

using Button = QPushButton* Form1::*;
using Handler = void (Form1::*)();

// The eight buttons of an option panel, in two columns and four rows.
struct PanelButton {
    Button button;
    const char* name;
    const char* caption;
    // Both count from 1; buildPanels subtracts 1 before it looks up the position arrays.
    int column, row;
    Handler click;
};

// Twips from the frame's own corner, not the window's. Column 2, row 3 gives left 1800 and top
// 1320.
constexpr int PanelColumnLeft[] = {120, 1800};
constexpr int PanelRowTop[] = {360, 840, 1320, 1800};

// Row order does not affect the layout, since each row carries its own column and row. buildPanels
// reads exactly eight rows from each of the three panel tables.
const PanelButton Frame1Buttons[] = {
    {&Form1::Command1, "Command1", "System Info", 1, 1, &Form1::Command1_Click},
    {&Form1::Command2, "Command2", "Windows Help", 1, 2, &Form1::Command2_Click},
    {&Form1::Command3, "Command3", "Computer Name", 1, 3, &Form1::Command3_Click},
    {&Form1::Command8, "Command8", "CTRL+ALT+DEL", 1, 4, &Form1::Command8_Click},
    {&Form1::Command17, "Command17", "Open programs", 2, 1, &Form1::Command17_Click},
    {&Form1::Command7, "Command7", "More Sytem info", 2, 2, &Form1::Command7_Click},
    {&Form1::Command4, "Command4", "Startup Mode", 2, 3, &Form1::Command4_Click},
    {&Form1::Command12, "Command12", "Hard Drives", 2, 4, &Form1::Command12_Click},
};
const PanelButton Frame2Buttons[] = {
    {&Form1::Command11, "Command11", "Clear Documents", 1, 1, &Form1::Command11_Click},
    {&Form1::Command16, "Command16", "Control Panel", 1, 2, &Form1::Command16_Click},
    {&Form1::Command19, "Command19", "View folders in SM", 1, 3, &Form1::Command19_Click},
    {&Form1::Command29, "Command29", "Add Menus", 1, 4, &Form1::Command29_Click},
    {&Form1::Command31, "Command31", "Documents menu", 2, 1, &Form1::Command31_Click},
    {&Form1::Command32, "Command32", "Favorites menu", 2, 2, &Form1::Command32_Click},
    {&Form1::Command33, "Command33", "Customize SM", 2, 3, &Form1::Command33_Click},
    {&Form1::Command34, "Command34", "Remove log off", 2, 4, &Form1::Command34_Click},
};
// Desktop is the second button on the toolbar but the third frame, so this table pairs with
// Frame3.
const PanelButton Frame3Buttons[] = {
    {&Form1::Command18, "Command18", "Windows Colors", 1, 1, &Form1::Command18_Click},
    {&Form1::Command5, "Command5", "Change Logos", 1, 2, &Form1::Command5_Click},
    {&Form1::Command36, "Command36", "Recycle Bin", 1, 3, &Form1::Command36_Click},
    {&Form1::Command37, "Command37", "RB context", 1, 4, &Form1::Command37_Click},
    {&Form1::Command38, "Command38", "Y2K countdown", 2, 1, &Form1::Command38_Click},
    {&Form1::Command39, "Command39", "Desktop Folder", 2, 2, &Form1::Command39_Click},
    {&Form1::Command40, "Command40", "Change InfoTips", 2, 3, &Form1::Command40_Click},
    {&Form1::Command41, "Command41", "Taskbar", 2, 4, &Form1::Command41_Click},
};

// Buttons lying directly on the window, hidden at creation.
struct WindowButton {
    Button button;
    const char* name;
    const char* caption;
    // In twips from the window's corner.
    int left, top, width, height;
    // Null leaves the button without a tooltip.
    const char* toolTip;
    Handler click;
};

// Several rows share a rectangle on purpose: Command10, Command35 and Command42 each belong to one
// option panel, and Command9, Command15, Command6 and Command30 all sit at 6720, 3600. Only the
// topmost visible one of such a group can be clicked. Command20 to Command28 form a grid of three
// by three, with lefts 3960, 5280 and 6600 and tops 1320, 1920 and 2520.
const WindowButton WindowButtons[] = {
    {&Form1::Command10, "Command10", "Hide System Options", 4920, 3480, 1695, 495, nullptr, &Form1::Command10_Click},
    {&Form1::Command35, "Command35", "Hide Start Menu Options", 4920, 3480, 1695, 495, nullptr, &Form1::Command35_Click},
    {&Form1::Command42, "Command42", "Hide Desktop  Options", 4920, 3480, 1695, 495, nullptr, &Form1::Command42_Click},
    {&Form1::Command9, "Command9", "Hide", 6720, 3600, 1095, 375, nullptr, &Form1::Command9_Click},
    {&Form1::Command13, "Command13", "Free Space", 5400, 1680, 1215, 375, nullptr, &Form1::Command13_Click},
    {&Form1::Command14, "Command14", "Drive Types", 5400, 2160, 1215, 375, nullptr, &Form1::Command14_Click},
    {&Form1::Command15, "Command15", "Hide", 6720, 3600, 1095, 375, nullptr, &Form1::Command15_Click},
    {&Form1::Command6, "Command6", "Hide", 6720, 3600, 1095, 375, "Hide the logo window.", &Form1::Command6_Click},
    {&Form1::Command28, "Command28", "Control Panel", 3960, 1320, 1215, 495, nullptr, &Form1::Command28_Click},
    {&Form1::Command27, "Command27", "Fonts", 3960, 1920, 1215, 495, nullptr, &Form1::Command27_Click},
    {&Form1::Command26, "Command26", "Printers", 3960, 2520, 1215, 495, nullptr, &Form1::Command26_Click},
    {&Form1::Command24, "Command24", "My Computer", 5280, 1320, 1215, 495, nullptr, &Form1::Command24_Click},
    {&Form1::Command23, "Command23", "Recycle Bin", 5280, 1920, 1215, 495, nullptr, &Form1::Command23_Click},
    {&Form1::Command22, "Command22", "Desktop", 5280, 2520, 1215, 495, nullptr, &Form1::Command22_Click},
    {&Form1::Command20, "Command20", "Network Neighborhood", 6600, 1320, 1215, 495, nullptr, &Form1::Command20_Click},
    {&Form1::Command21, "Command21", "Briefcase", 6600, 1920, 1215, 495, nullptr, &Form1::Command21_Click},
    {&Form1::Command25, "Command25", "Inbox", 6600, 2520, 1215, 495, nullptr, &Form1::Command25_Click},
    {&Form1::Command30, "Command30", "Hide", 6720, 3600, 1095, 375, nullptr, &Form1::Command30_Click},
};

}  // namespace

Form1::Form1(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Torvane 3.0 by Mirel Quastner"));
    QIcon flag(QStringLiteral(":/icons/flag.png"));
    // Each file is registered with its size, so Qt can pick a drawn image for small icons instead
    // of scaling the large flag.
    for (int size : {10, 12, 14, 16, 22})
        flag.addFile(QStringLiteral(":/icons/flag-%1.png").arg(size), QSize(size, size));
    setWindowIcon(flag);
    setClientTwips(945, 1275, 7965, 6795);

    Label1 = twips::make<WholeLineLabel>(this, "Label1", 720, 3600, 3975, 255);
    // Centred, and wrapped like the classic label, so a text longer than the
    // line shows its start rather than its middle.
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(panelFont());

    buildToolbar();
    StatusBar1 = new StatusBar(this, app.clock(), App::title() + QStringLiteral(" \u2014 your Windows 98 toolbox"));
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    buildPanels();
    buildLogoTabs();
    // Has to follow all the builders: it raises controls through their members, which are null
    // until then.
    stackControls();

    // The window's own mouse events come only from its background, never
    // from a control that leaves an event unhandled.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setAttribute(Qt::WA_NoMousePropagation);

    // The two bars were created without a geometry, and Qt holds back resize events while a window
    // is hidden. This call places them at once; the handler never looks at its event, so null will
    // do.
    resizeEvent(nullptr);
}

// Makes one tool button per table row, with a drop-down menu where the row has items. A click on
// the button and a choice from its menu take separate routes, the first by caption and the second
// by key.
void Form1::buildToolbar() {
    Toolbar1 = new ToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    int position = 0;
    for (const ToolbarButton& t : ToolbarButtons) {
        // The position is compared before it is increased, so it equals the number of buttons
        // already added.
        if (position++ == ButtonsBeforeSeparator) Toolbar1->addSeparator();
        const QString caption = QString::fromUtf8(t.caption);
        const QString toolTip = QString::fromUtf8(t.toolTip);
        const QString image = QString::fromLatin1(t.image);
        QToolButton* b = nullptr;
        if (t.items) {
            auto* menu = new QMenu(Toolbar1);
            for (int i = 0; i < ItemsPerMenu; ++i)
                menu->addAction(QString::fromUtf8(t.items[i].text))->setData(QString::fromLatin1(t.items[i].key));
            // One connection serves the whole menu: the triggered signal passes the chosen action,
            // and its data holds the key.
            connect(menu, &QMenu::triggered, this,
                    [this](QAction* item) { Toolbar1_ButtonMenuClick(item->data().toString()); });
            b = Toolbar1->addDropDown(caption, toolTip, image, menu);
        } else {
            b = Toolbar1->addButton(caption, toolTip, image);
        }
        // Buttons with a menu are connected as well, which is how System, Desktop and Start Menu
        // open their option panels. The pointer is captured by value because the variable ends
        // with this pass of the loop.
        connect(b, &QToolButton::clicked, this, [this, b] { Toolbar1_ButtonClick(b->text()); });
    }
}

// Creates the three option panels, then the buttons that lie on the window itself, then the two
// radio buttons. The frame list and the button table list are matched by index, so both must keep
// the same order.
void Form1::buildPanels() {
    const std::pair<QGroupBox* Form1::*, const char*> frames[] = {
        {&Form1::Frame1, "System Options"}, {&Form1::Frame2, "Start Menu Options"}, {&Form1::Frame3, "Desktop Options"}};
    const PanelButton* panelButtons[] = {Frame1Buttons, Frame2Buttons, Frame3Buttons};
    for (int f = 0; f < 3; ++f) {
        auto* frame =
            twips::make<QGroupBox>(this, QStringLiteral("Frame%1").arg(f + 1), frames[f].second, 120, 960, 3495, 2415);
        frame->setFont(panelFont());
        // The panels share one place: the one in front hides those behind.
        frame->setAutoFillBackground(true);
        // Buttons inside the frame need no hiding of their own, since a child is never visible
        // while its parent is hidden.
        frame->setVisible(false);
        this->*frames[f].first = frame;
        for (int i = 0; i < 8; ++i) {
            const PanelButton& p = panelButtons[f][i];
            // The frame is the parent, so the button moves, hides and is deleted with it. The
            // Startup Mode row, column 2 and row 3, lands at 1800, 1320 inside the frame.
            QPushButton* b = twips::make<CommandButton>(frame, p.name, p.caption, PanelColumnLeft[p.column - 1],
                                                        PanelRowTop[p.row - 1], 1455, 375);
            // A child widget inherits its parent's font in Qt, so without this line the buttons
            // would take the Garamond just set on the frame.
            b->setFont(fonts::defaultFont());
            connect(b, &QPushButton::clicked, this, p.click);
            // Stores the button in the member named by the row, where other methods find it.
            this->*p.button = b;
        }
    }

    for (const WindowButton& w : WindowButtons) {
        QPushButton* b = twips::make<CommandButton>(this, w.name, w.caption, w.left, w.top, w.width, w.height);
        if (w.toolTip) b->setToolTip(QString::fromUtf8(w.toolTip));
        // Unlike the panel buttons, these have the window as parent and so must be hidden one by
        // one.
        b->setVisible(false);
        connect(b, &QPushButton::clicked, this, w.click);
        this->*w.button = b;
    }

    // Placed after both loops, when all the command buttons exist.
    setStartMenuToolTips();

    // Radio buttons with the same parent exclude each other in Qt, so checking one clears the
    // other without a button group.
    Option2 = twips::make<QRadioButton>(this, "Option2", "Disabled", 5520, 1800, 1095, 255);
    Option3 = twips::make<QRadioButton>(this, "Option3", "Enabled", 5520, 2160, 1095, 255);
    for (QRadioButton* o : {Option2, Option3}) o->setVisible(false);
    // The clicked signal follows a user's click but not a setChecked call, so code can set the
    // choice without running the handler.
    connect(Option2, &QRadioButton::clicked, this, &Form1::Option2_Click);
    connect(Option3, &QRadioButton::clicked, this, &Form1::Option3_Click);
}

// Fills the tab control with one page per logo file, each holding a picture container and a label
// with the file's name. Activating a container opens the matching picture in whatever program the
// system uses for it.
void Form1::buildLogoTabs() {
    SSTab2 = twips::make<TabControl>(this, "SSTab2", 4680, 1080, 2895, 2295, 295);
    SSTab2->setVisible(false);

    struct LogoTab {
        const char* caption;
        PictureContainer* Form1::*container;
        const char* containerName;
        // These and the label's numbers are twips measured from the corner of the tab control.
        int left, top, width, height;
        QLabel* Form1::*label;
        const char* labelName;
        const char* labelCaption;
        int labelLeft, labelTop, labelWidth, labelHeight;
        const char* picture;
    };
    const LogoTab tabs[] = {
        {"TurnOn", &Form1::OLE1, "OLE1", 600, 720, 1455, 495, &Form1::Label6, "Label6", "Logo.sys", 600, 1320, 1575,
         375, "turnon.png"},
        {"TurnOff", &Form1::OLE2, "OLE2", 480, 600, 1335, 495, &Form1::Label7, "Label7", "Logos.sys", 360, 1320, 2055,
         375, "turnoff.png"},
        {"ShutDown", &Form1::OLE3, "OLE3", 600, 720, 1575, 495, &Form1::Label8, "Label8", "Logow.sys", 480, 1320, 1935,
         375, "shutdown.png"},
    };
    for (const LogoTab& t : tabs) {
        // The index returned here ties both controls to their page in the addControl calls below.
        const int tab = SSTab2->addTab(QString::fromLatin1(t.caption));
        auto* container = twips::make<PictureContainer>(SSTab2, t.containerName, t.left, t.top, t.width, t.height);
        SSTab2->addControl(tab, container);
        // The lambda outlives the local table, so it copies this pointer to a string literal
        // instead of referring to the row.
        const char* picture = t.picture;
        connect(container, &PictureContainer::activated, this, [this, picture] { openPicture(picture); });
        this->*t.container = container;

        auto* label = twips::make<QLabel>(SSTab2, t.labelName, t.labelCaption, t.labelLeft, t.labelTop, t.labelWidth,
                                          t.labelHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(fonts::make(QStringLiteral("MS Sans Serif"), 12, true));
        SSTab2->addControl(tab, label);
        this->*t.label = label;
    }
    // Done last, when all pages have their controls; the window starts with TurnOn selected.
    SSTab2->setCurrentIndex(0);
}

// Fixes which control wins where hidden and shown controls share a place. Frame3 ends above Frame2
// and Frame2 above Frame1, and the side panels' buttons end above the tabs. A new control that
// overlaps others needs its place in this list.
void Form1::stackControls() {
    // Top first: each raise puts a control over those raised before it.
    QWidget* const topToBottom[] = {
        Command42, Command35, Command30, Command28, Command27, Command26, Command25, Command24, Command23,
        Command22, Command21, Command20, Command15, Command14, Command13, Frame3,    Frame2,    Command10,
        Command9,  Option3,   Option2,   Command6,  StatusBar1, Frame1,   Toolbar1,  SSTab2};
    // Walks from the end, so SSTab2 is raised first and Command42 last, on top. The size is cast
    // to int because an unsigned index could never drop below 0 and end the loop.
    for (int i = static_cast<int>(std::size(topToBottom)) - 1; i >= 0; --i) topToBottom[i]->raise();
    // Puts the status line under all its siblings, so a control shown over it covers it.
    Label1->lower();
}

void Form1::Form_Load() { setHeight(5000); }

// Closing the window runs the same handler as choosing Enabled.
void Form1::Form_Unload() { Option3_Click(); }

void Form1::setStatus(const QString& text) { Label1->setText(text); }

// Calling winId makes Qt create the native window if there is none yet, so the handle can be used
// at once.
platform::HWND Form1::hwnd() { return static_cast<platform::HWND>(winId()); }

// Builds the path below the program's folder, for example the folder plus \pictures\turnon.png,
// and asks the shell to open it. The string is kept in a local because the pointer from c_str
// lasts only as long as the string does.
void Form1::openPicture(const char* file) {
    platform::Platform& p = app().platform();
    const std::string path = p.AppPath() + "\\pictures\\" + file;
    p.ShellExecuteA(hwnd(), "open", path.c_str(), nullptr, nullptr, platform::SW_SHOWNORMAL);
}

// Keeps the toolbar along the top and the status bar along the bottom at full width and fixed
// height. At 15 twips to a pixel the heights are 52 and 17 pixels.
void Form1::resizeEvent(QResizeEvent*) {
    Toolbar1->setGeometry(0, 0, width(), twips::toPixels(ToolbarHeight));
    const int statusHeight = twips::toPixels(StatusBarHeight);
    StatusBar1->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

// A new press allows a new move. Accepting the event keeps the moves and the release that follow
// coming to this window.
void Form1::mousePressEvent(QMouseEvent* event) {
    moveStarted_ = false;
    event->accept();
}

// Passes the set of buttons held, because a move event has no single button that caused it.
void Form1::mouseMoveEvent(QMouseEvent* event) { Form_MouseMove(event->buttons()); }

// Here the single button that went up matters. The position is global because a popup menu is
// placed in screen coordinates.
void Form1::mouseReleaseEvent(QMouseEvent* event) { Form_MouseUp(event->button(), event->globalPosition().toPoint()); }

void Form1::Form_MouseMove(Qt::MouseButtons Button) {
    // The desktop moves the window until the button goes up, without
    // blocking here; more moves may arrive before it takes over, and asking
    // again then would start a second move that outlasts the press.
    if (Button != Qt::LeftButton || moveStarted_) return;
    // Set before the messages go out, so a move that arrives while they are being handled already
    // finds it true.
    moveStarted_ = true;
    platform::Platform& p = app().platform();
    // The press gave this window the mouse capture; it has to be let go before the system can
    // follow the mouse for its own move.
    p.ReleaseCapture();
    // Tells the window that the left button went down on its title bar, so a drag on the
    // background acts like a drag on the caption.
    p.SendMessageA(hwnd(), platform::WM_NCLBUTTONDOWN, platform::HTCAPTION, 0);
}

void Form1::Form_MouseUp(Qt::MouseButton Button, const QPoint& globalPos) {
    if (Button != Qt::RightButton) return;
    // The popup call returns without waiting for a choice; the choice arrives later through the
    // actions of Form11.
    app().windows().get<Form11>().mnuFile->popup(globalPos);
}
