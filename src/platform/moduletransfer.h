#pragma once

#include "platform/fetchbackend.h"
#include "platform/internettransfer.h"

#include <QStringList>

#include <memory>

/// Fetches through the network module, loaded on the first fetch: the update check comes seconds after the
/// splash shows, and a start that checks nothing loads no network library at all.
class ModuleTransfer final : public InternetTransfer
{
    Q_OBJECT

public:
    /// modules: the module files to try, in order.
    explicit ModuleTransfer(QStringList modules);
    ~ModuleTransfer() override;

    void fetch(const QUrl& address) override;
    void cancel() override;

private:
    const QStringList m_modules;
    std::unique_ptr<FetchBackend> m_backend;
};
