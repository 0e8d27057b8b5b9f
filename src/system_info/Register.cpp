#include "Register.h"

#include "app/Windows.h"

namespace system_info {

void registerWindows(Windows&) {}

}  // namespace system_info
