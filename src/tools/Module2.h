#pragma once

#include <QString>

namespace platform {
class Platform;
}

namespace Module2 {

// Starts a process from the whole command line, shown activated; any failure
// to start it is ignored and the task id is dropped.
void RunCommand(platform::Platform& platform, const QString& commandLine);

}  // namespace Module2
