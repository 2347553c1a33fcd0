#pragma once

#include "platform/commandrunner.h"
#include "platform/power.h"

#include <memory>

/// Power through systemd and the session's locker.
class LinuxPower final : public Power
{
public:
    explicit LinuxPower(std::unique_ptr<CommandRunner> runner)
        : m_runner(std::move(runner))
    { }

    bool switchOff() override;
    bool hibernate() override;
    bool lockWorkstation() override;

private:
    std::unique_ptr<CommandRunner> m_runner;
};
