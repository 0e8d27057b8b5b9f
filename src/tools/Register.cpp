/*
 * Enters the tool windows in the Windows object it is given, with one add call for each class.
 */
#include "Register.h"

#include "Form10.h"
#include "Form12.h"
#include "Form13.h"
#include "Form14.h"
#include "Form15.h"
#include "Form16.h"
#include "Form17.h"
#include "Form2.h"
#include "Form5.h"
#include "Form6.h"
#include "Form7.h"
#include "Form8.h"
#include "Form9.h"
#include "app/Windows.h"
#include "frmShortCuts.h"

namespace tools {

// A new tool window needs a line here and its header above, because add takes the class itself as
// its argument.
void registerWindows(Windows& windows) {
    windows.add<Form2>();
    windows.add<Form5>();
    windows.add<Form6>();
    windows.add<Form7>();
    windows.add<frmShortCuts>();
    windows.add<Form8>();
    windows.add<Form9>();
    windows.add<Form10>();
    windows.add<Form12>();
    windows.add<Form13>();
    windows.add<Form14>();
    windows.add<Form15>();
    windows.add<Form16>();
    windows.add<Form17>();
}

}  // namespace tools
