#pragma once

#include "platform/dialup.h"

/// Dial-up connections of Windows' Remote Access Service.
class RasDialUp final : public DialUp
{
public:
    std::optional<bool> isConnected() override;
    bool hangUp() override;
};
