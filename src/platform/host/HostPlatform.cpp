#include "HostPlatform.h"
