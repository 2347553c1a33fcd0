#pragma once

#include "platform/power.h"

/// Power on Windows: the system's shutdown command, SetSuspendState and LockWorkStation.
class WindowsPower final : public Power
{
public:
    bool switchOff() override;
    bool hibernate() override;
    bool lockWorkstation() override;
    void inhibitIdleSleep() override;
    void allowIdleSleep() override;
};
