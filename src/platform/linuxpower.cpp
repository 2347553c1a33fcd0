#include "linuxpower.h"

bool LinuxPower::switchOff()
{
    return m_runner->run(QStringLiteral("systemctl"), {QStringLiteral("poweroff")}).succeeded;
}

bool LinuxPower::hibernate()
{
    return m_runner->run(QStringLiteral("systemctl"), {QStringLiteral("hibernate")}).succeeded;
}

bool LinuxPower::lockWorkstation()
{
    // Sessions without logind's locking (or without a locker listening to it) still have the screensaver's.
    return m_runner->run(QStringLiteral("loginctl"), {QStringLiteral("lock-session")}).succeeded
        || m_runner->run(QStringLiteral("xdg-screensaver"), {QStringLiteral("lock")}).succeeded;
}
