/*
 * Registers a factory for frmMillen; the window itself is created on first reference.
 */
#include "Register.h"

#include "app/Windows.h"
#include "frmMillen.h"

namespace countdown {

void registerWindows(Windows& windows) { windows.add<frmMillen>(); }

}  // namespace countdown
