/*
 * Loads the network module on the first fetch and forwards fetches and cancels to the backend it
 * makes; the backend's replies come back as this object's signals.
 */
#include "moduletransfer.h"

#include "platform/programmodule.h"

#include <QTimer>

#include <utility>

ModuleTransfer::ModuleTransfer(QStringList modules)
    : m_modules(std::move(modules))
{ }

ModuleTransfer::~ModuleTransfer() = default;

void ModuleTransfer::fetch(const QUrl& address)
{
    // A load that fails is tried again on each later fetch, since m_backend stays empty.
    if (!m_backend) {
        // The callbacks capture this; the backend is a member, so it is destroyed with this
        // object.
        const FetchReplies replies {
            [this](const QString& text) { emit finished(text); }, [this](const QString& error) { emit failed(error); }};
        if (const auto make
            = reinterpret_cast<MakeFetchBackendEntry>(resolveModuleEntry(m_modules, NetworkModuleEntry)))
            m_backend.reset(make(replies));
    }
    if (m_backend) {
        m_backend->fetch(address);
        return;
    }
    // A reply never comes before fetch() returns.
    QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("The network module cannot be loaded.")); });
}

void ModuleTransfer::cancel()
{
    if (m_backend)
        m_backend->cancel();
}
