#pragma once

/// The dial-up (PPP, mobile) Internet connection.
class DialUp
{
public:
    virtual ~DialUp() = default;
    virtual bool isConnected() = 0;
    /// True when the connection was hung up.
    virtual bool hangUp() = 0;
};
