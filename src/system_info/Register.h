#pragma once

class Windows;

namespace system_info {

// Registers this folder's window kinds with the program's windows.
void registerWindows(Windows& windows);

}  // namespace system_info
