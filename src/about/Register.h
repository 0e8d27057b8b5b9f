#pragma once

class Windows;

namespace about {

// Registers this folder's window kinds with the program's windows.
void registerWindows(Windows& windows);

}  // namespace about
