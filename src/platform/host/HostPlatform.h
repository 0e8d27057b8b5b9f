#pragma once

#include "platform/Platform.h"

namespace host {

// The stand-in for the platform on this host.
class HostPlatform;

}  // namespace host
