#pragma once

#include <optional>

/// The dial-up (PPP, mobile) Internet connection.
class DialUp
{
public:
    virtual ~DialUp() = default;
    /// Whether a dial-up connection is open; nothing when the facility itself fails.
    virtual std::optional<bool> isConnected() = 0;
    /// True when the connection was hung up.
    [[nodiscard]] virtual bool hangUp() = 0;
};
