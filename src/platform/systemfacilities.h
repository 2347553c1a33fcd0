#pragma once

#include "platform/facilities.h"

/// Adds the facilities that each operating system has its own way of providing: the sound player, the web fetch,
/// automation, power, dial-up, the task restriction, the screen capture, notifications and the process watch. CMake
/// compiles the running system's definition.
void addSystemFacilities(Facilities& facilities);
