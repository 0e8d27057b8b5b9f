/*
 * Declares the main window, whose controls are public pointers filled in once by the constructor's
 * builders. Clicks come in through the numbered handlers or through the two toolbar methods, which
 * switch panels, write the status line or hand over to another window. The mouse overrides turn Qt
 * events into plain values for Form_MouseMove and Form_MouseUp. The controls are owned by their Qt
 * parents, so nothing here deletes them.
 */
#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "app/FormBase.h"
#include "platform/Platform.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class PictureContainer;
class StatusBar;
class TabControl;
class ToolBar;

// The main window: toolbar, three option panels sharing one place, four side
// panels, the status line and the status bar.
class Form1 : public FormBase {
public:
    // The constructor passes this to FormBase to say which window it is.
    static constexpr WindowKind Kind = WindowKind::Form1;
    explicit Form1(App& app);

    void Form_Load() override;
    void Form_Unload() override;
    // Takes all buttons held, and starts a move only when the left one is held alone.
    void Form_MouseMove(Qt::MouseButtons Button);
    void Form_MouseUp(Qt::MouseButton Button, const QPoint& globalPos);

    // The status line Label1.
    void setStatus(const QString& text);

    // The caption must be the exact text of a toolbar button; other texts do nothing.
    void Toolbar1_ButtonClick(const QString& caption);
    // The key is the one stored with the menu item, not its visible text. An unknown key does
    // nothing.
    void Toolbar1_ButtonMenuClick(const QString& key);

    void ClearDocumentsMenu();
    void ShowWindowsHelp();
    void ShowComputerName();
    void ShowStartupMode();
    void StartSysInfo();
    // Reads a text or double-word registry value as text; true when read.
    // Raises platform::RuntimeError when the value fills the whole buffer.
    bool GetKeyValue(platform::HKEY KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

    // All these members are null until the builders have run. They are public because Form11 shows
    // the frames directly and the tables outside the class take pointers to the buttons.
    ToolBar* Toolbar1 = nullptr;
    StatusBar* StatusBar1 = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    TabControl* SSTab2 = nullptr;
    PictureContainer* OLE1 = nullptr;
    PictureContainer* OLE2 = nullptr;
    PictureContainer* OLE3 = nullptr;
    // Label6 to Label8 are children of the tab control, one to a page, beside OLE1 to OLE3.
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr,
                *Command13 = nullptr, *Command14 = nullptr, *Command15 = nullptr, *Command16 = nullptr,
                *Command17 = nullptr, *Command18 = nullptr, *Command19 = nullptr, *Command20 = nullptr,
                *Command21 = nullptr, *Command22 = nullptr, *Command23 = nullptr, *Command24 = nullptr,
                *Command25 = nullptr, *Command26 = nullptr, *Command27 = nullptr, *Command28 = nullptr,
                *Command29 = nullptr, *Command30 = nullptr, *Command31 = nullptr, *Command32 = nullptr,
                *Command33 = nullptr, *Command34 = nullptr, *Command35 = nullptr, *Command36 = nullptr,
                *Command37 = nullptr, *Command38 = nullptr, *Command39 = nullptr, *Command40 = nullptr,
                *Command41 = nullptr, *Command42 = nullptr;

    // Option and side panels.
    void Command10_Click();
    // The handlers must stay public and take no arguments: the button tables outside the class
    // hold their addresses in a single pointer type.
    void Command35_Click();
    void Command42_Click();
    void Command8_Click();
    void Command12_Click();
    void Command5_Click();
    void Command29_Click();
    void Command9_Click();
    void Command15_Click();
    void Command6_Click();
    void Command30_Click();
    void Option2_Click();
    // Also called by Form_Unload, so it runs when the window closes even if the user never touched
    // the option.
    void Option3_Click();

    // Tweaks and the system information tool.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command11_Click();

    // Openers of the secondary windows.
    void Command7_Click();
    void Command13_Click();
    void Command14_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command31_Click();
    void Command32_Click();
    void Command33_Click();
    void Command34_Click();
    void Command36_Click();
    void Command37_Click();
    void Command38_Click();
    void Command39_Click();
    void Command40_Click();
    void Command41_Click();

    // Start Menu special-folder instructions.
    void Command20_Click();
    // These nine belong to the grid of folder buttons that the Start Menu item "Add menus to Start
    // Menu" opens.
    void Command21_Click();
    void Command22_Click();
    void Command23_Click();
    void Command24_Click();
    void Command25_Click();
    void Command26_Click();
    void Command27_Click();
    void Command28_Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Also called by the constructor with a null event, so an override must not read the event.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Cleared by each press and set by the first left-button move, so one press starts at most one
    // window move.
    bool moveStarted_ = false;  // for the press under way
    // The builders run once each, in this order, with stackControls last because it uses what the
    // others created.
    void buildToolbar();
    void buildPanels();
    void buildLogoTabs();
    void stackControls();
    void openPicture(const char* file);
    platform::HWND hwnd();

    static void setShown(const QList<QWidget*>& controls, bool shown);
    QList<QWidget*> ctrlAltDelPanel() const;
    QList<QWidget*> drivePanel() const;
    QList<QWidget*> logoPanel() const;
    QList<QWidget*> startMenuFolderPanel() const;
    void openSidePanel(const QString& status, const QList<QWidget*>& panel);
    void hideOptionPanel(QGroupBox* frame, QPushButton* hideButton);
    // Shows the given frame with its hide button and hides the other two pairs.
    void showOnlyOptionPanel(QGroupBox* frame);

    // The hand-off to a secondary window, in its four orders.
    void handOff(std::optional<QString> status, WindowKind kind);
    // The variants differ in their parameters as well: this one and the one above take the target
    // window.
    void handOffHidingFirst(const QString& status, WindowKind kind);
    // Takes no window kind, so callers choose only the status text.
    void handOffToCountdown(const QString& status);
    void handOffToReport(const QString& status);
    void handOffToTips();

    // Called from buildPanels after the command buttons are made.
    void setStartMenuToolTips();
    void showStartMenuInstruction(int folder);
};
