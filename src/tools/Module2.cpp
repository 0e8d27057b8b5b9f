#include "Module2.h"

#include "app/App.h"
#include "platform/Platform.h"

namespace Module2 {

void RunCommand(platform::Platform& platform, const QString& commandLine) {
    try {
        platform.Shell(toPlatform(commandLine), platform::SW_SHOW);
    } catch (const platform::RuntimeError&) {
        // A missing program or a refused command line shows nothing.
    }
}

}  // namespace Module2
