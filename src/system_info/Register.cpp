/*
 * Makes three window classes known to Windows, each added by type, not as an instance.
 */
#include "Register.h"

#include "Form3.h"
#include "Form4.h"
#include "app/Windows.h"
#include "frmSystemInfo.h"

namespace system_info {

void registerWindows(Windows& windows) {
    windows.add<frmSystemInfo>();
    windows.add<Form3>();
    windows.add<Form4>();
}

}  // namespace system_info
