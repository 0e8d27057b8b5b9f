#include "Register.h"

#include "app/Windows.h"

namespace main_window {

void registerWindows(Windows&) {}

}  // namespace main_window
