#pragma once

/// The machine's power and session commands. Each returns false when the command could not be started or
/// reported a failure.
class Power
{
public:
    virtual ~Power() = default;
    [[nodiscard]] virtual bool switchOff() = 0;
    [[nodiscard]] virtual bool hibernate() = 0;
    [[nodiscard]] virtual bool lockWorkstation() = 0;

    /// Keeps the machine from sleeping while the user is idle, until allowed again; a sleep the user asks for
    /// still comes. Never waits; inhibiting twice inhibits once.
    virtual void inhibitIdleSleep() = 0;
    virtual void allowIdleSleep() = 0;
};
