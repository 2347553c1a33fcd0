/*
 * Power calls for Windows, each forwarded to one win32 function and, where it gives one, its
 * success.
 */
#include "windowspower.h"

#include "platform/win32/win32power.h"

bool WindowsPower::switchOff()
{
    return win32::startShutdownCommand();
}

bool WindowsPower::hibernate()
{
    return win32::hibernate();
}

bool WindowsPower::lockWorkstation()
{
    return win32::lockWorkStation();
}

void WindowsPower::inhibitIdleSleep()
{
    win32::keepAwake(true);
}

void WindowsPower::allowIdleSleep()
{
    win32::keepAwake(false);
}
