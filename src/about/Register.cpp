/*
 * Adds frmAbout to the registry it is given, nothing else.
 */
#include "Register.h"

#include "app/Windows.h"
#include "frmAbout.h"

namespace about {

void registerWindows(Windows& windows) { windows.add<frmAbout>(); }

}  // namespace about
