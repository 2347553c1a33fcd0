#pragma once

#include "platform/facilities.h"

/// Adds the facilities that each operating system has its own way of providing: automation, power, dial-up,
/// the task restriction and the screen capture. CMake compiles the running system's definition.
void addSystemFacilities(Facilities& facilities);
