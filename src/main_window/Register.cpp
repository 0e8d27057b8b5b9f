/*
 * Makes Form1 and Form11 known to the window registry by type.
 */
#include "Register.h"

#include "Form1.h"
#include "Form11.h"
#include "app/Windows.h"

namespace main_window {

void registerWindows(Windows& windows) {
    windows.add<Form1>();
    windows.add<Form11>();
}

}  // namespace main_window
