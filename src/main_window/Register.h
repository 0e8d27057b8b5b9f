#pragma once

class Windows;

namespace main_window {

// Registers this folder's window kinds with the program's windows.
void registerWindows(Windows& windows);

}  // namespace main_window
