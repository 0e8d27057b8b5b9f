#pragma once

class Windows;

namespace countdown {

// Registers this folder's window kinds with the program's windows.
void registerWindows(Windows& windows);

}  // namespace countdown
