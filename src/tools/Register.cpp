#include "Register.h"

#include "app/Windows.h"

namespace tools {

void registerWindows(Windows&) {}

}  // namespace tools
