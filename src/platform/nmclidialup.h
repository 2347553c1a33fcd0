#pragma once

#include "platform/commandrunner.h"
#include "platform/dialup.h"

#include <memory>

/// Dial-up connections as NetworkManager knows them: PPPoE, mobile broadband and Bluetooth connections.
class NmcliDialUp final : public DialUp
{
public:
    explicit NmcliDialUp(std::unique_ptr<CommandRunner> runner)
        : m_runner(std::move(runner))
    { }

    std::optional<bool> isConnected() override;
    bool hangUp() override;

private:
    /// The identifiers of the active dial-up connections; nothing when nmcli fails.
    std::optional<QStringList> activeDialUps();

    std::unique_ptr<CommandRunner> m_runner;
};
