#include "Register.h"

#include "app/Windows.h"

namespace about {

void registerWindows(Windows&) {}

}  // namespace about
