#pragma once

#include "platform/facilities.h"

/// Adds the facilities that each operating system has its own way of providing: the sound player, the web fetch,
/// automation, power, dial-up, the task restriction, the screen capture, notifications and the process watch. CMake
/// compiles the running system's definition.
void addSystemFacilities(Facilities& facilities);

/// The system's process watch alone: a command handed to the running program needs no other facility.
std::unique_ptr<ProcessWatch> systemProcessWatch();
