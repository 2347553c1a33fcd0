/*
 * Adapts Power to Linux: the three commands go through the CommandRunner, while idle-sleep
 * inhibition is handed straight to the D-Bus inhibitor.
 */
#pragma once

#include "platform/commandrunner.h"
#include "platform/dbussleepinhibitor.h"
#include "platform/power.h"

#include <memory>

/// Power through systemd and the session's locker; idle sleep held off over D-Bus.
class LinuxPower final : public Power
{
public:
    // Takes ownership of both. Neither may be null, since the methods dereference them unchecked.
    LinuxPower(std::unique_ptr<CommandRunner> runner, std::unique_ptr<DBusSleepInhibitor> inhibitor)
        : m_runner(std::move(runner))
        , m_inhibitor(std::move(inhibitor))
    { }

    bool switchOff() override;
    bool hibernate() override;
    bool lockWorkstation() override;
    void inhibitIdleSleep() override { m_inhibitor->inhibit(); }
    void allowIdleSleep() override { m_inhibitor->allow(); }

private:
    std::unique_ptr<CommandRunner> m_runner;
    std::unique_ptr<DBusSleepInhibitor> m_inhibitor;
};
