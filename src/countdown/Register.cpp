#include "Register.h"

#include "app/Windows.h"

namespace countdown {

void registerWindows(Windows&) {}

}  // namespace countdown
