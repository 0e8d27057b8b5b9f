#pragma once

class QApplication;
class Windows;

// What every start of the program does before its main window shows: the
// look, the fonts and the window kinds of every folder.
void setUpToolkit();
void registerAllWindows(Windows& windows);
