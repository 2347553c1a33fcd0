/*
 * Applies the task restriction chosen at construction; the result of the underlying call is not
 * checked.
 */
#include "windowstaskrestriction.h"

#include "platform/win32/win32system.h"

win32::Restriction WindowsTaskRestriction::forThisSystem()
{
    return win32::restrictionFor(win32::systemDirectory());
}

void WindowsTaskRestriction::set(bool on)
{
    if (m_restriction == win32::Restriction::TaskManagerPolicy)
        win32::setTaskManagerDisabled(on);
    else
        win32::setScreenSaverRunning(on);
}
