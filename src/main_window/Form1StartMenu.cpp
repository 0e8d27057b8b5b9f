/*
 * Explains how to add special folders to the Start Menu, without creating any itself. One constant
 * table drives both uses: setStartMenuToolTips puts each title on its button, and the click
 * handlers pass a row number to showStartMenuInstruction, which shows that row in a message box.
 * Handlers and table are tied by position only.
 */
#include <QPushButton>

#include "Form1.h"
#include "app/App.h"

namespace {

// How to add each special folder to the Start Menu by hand; the title is
// also the button's tooltip.
struct Instruction {
    // A pointer to member names the button without an object, so one constant table serves
    // whichever Form1 applies it. The table lies outside the class, so these buttons must stay
    // accessible from here.
    QPushButton* Form1::*button;
    const char* title;
    const char* text;
};

// Rows 0 to 8 answer Command20_Click to Command28_Click, so a row inserted in the middle would
// shift the later messages. In each folder name the part after the dot is a class id, which makes
// the shell show the folder as that object.
const Instruction Instructions[] = {
    {&Form1::Command20, "Network Neighborhood in Start Menu",
     "To add Network Neighborhood to your Start Menu, create a new folder in your windows\\start menu directory and "
     "name it Network Neighborhood.{208D2C60-3AEA-1069-A2D7-08002B30309D}"},
    {&Form1::Command21, "Briefcase in Start Menu",
     "To add Briefcase to you Start Menu, create a new folder in your windows\\start menu directory and name it "
     "Briefcase.{85BBD920-42A0-1069-A2E4-08002B30309D}"},
    {&Form1::Command22, "Desktop in Start Menu",
     "To add Desktop to your Start Menu, create a new folder in you windows\\start menu directory and name it "
     "Desktop.{00021400-0000-0000-C000-000000000046}"},
    {&Form1::Command23, "Recycle Bin in Start Menu",
     "To add Recycle Bin to your Start Menu, create a new folder in your windows\\start menu directory and name it "
     "Recycle Bin.{645FF040-5081-101B-9F08-00AA002F954E}"},
    {&Form1::Command24, "My Computer in Start Menu",
     "To add My Computer to your Start Menu, create a new folder in your windows\\start menu directory and name it "
     "My Computer.{20D04FE0-3AEA-1069-A2D8-08002B30309D}"},
    {&Form1::Command25, "Inbox in Start Menu",
     "To add Inbox to your Start Menu, creat a new folder in your windows\\start menu directory and name it "
     "Inbox.{00020D75-0000-0000-C000-000000000046}"},
    {&Form1::Command26, "Printers in Start Menu",
     "To add Printers to your Start Menu, create a new folder in your windows\\start menu directory and name it "
     "Printers.{2227A280-3AEA-1069-A2DE-08002B30309D}"},
    {&Form1::Command27, "Fonts in Start Menu",
     "To add Fonts to your Start Menu, create a new folder in your windows\\start menu directory and name it "
     "Fonts.{BD84B380-8CA2-1069-AB1D-08000948F534}"},
    {&Form1::Command28, "Control Panel in Start Menu",
     "To add Control Panel to your Start Menu, create a new folder in your windows\\start menu directory and name it "
     "- Control Panel.{21EC2020-3AEA-1069-A2DD-08002B30309D}"},
};

}  // namespace

void Form1::setStartMenuToolTips() {
    // Follows each row's pointer to a live button, so the buttons must exist before this runs.
    for (const Instruction& i : Instructions) (this->*i.button)->setToolTip(QString::fromUtf8(i.title));
}

// folder must be 0 to 8, a row of Instructions; 5 picks the Inbox row.
void Form1::showStartMenuInstruction(int folder) {
    const Instruction& i = Instructions[folder];
    app().msgBox(this, QString::fromUtf8(i.text), MsgIcon::Information, QString::fromUtf8(i.title));
}

void Form1::Command20_Click() { showStartMenuInstruction(0); }
void Form1::Command21_Click() { showStartMenuInstruction(1); }
void Form1::Command22_Click() { showStartMenuInstruction(2); }
void Form1::Command23_Click() { showStartMenuInstruction(3); }
void Form1::Command24_Click() { showStartMenuInstruction(4); }
void Form1::Command25_Click() { showStartMenuInstruction(5); }
void Form1::Command26_Click() { showStartMenuInstruction(6); }
void Form1::Command27_Click() { showStartMenuInstruction(7); }
void Form1::Command28_Click() { showStartMenuInstruction(8); }
