#pragma once

/// The machine's power and session commands. Each returns true when the command was started.
class Power
{
public:
    virtual ~Power() = default;
    virtual bool switchOff() = 0;
    virtual bool hibernate() = 0;
    virtual bool lockWorkstation() = 0;
};
