// The network module: Qt Network's transfer, loaded by the program on the first fetch (see moduletransfer.cpp).
#include "platform/fetchbackend.h"
#include "platform/networktransfer.h"

namespace {

class NetworkFetchBackend final : public FetchBackend
{
public:
    explicit NetworkFetchBackend(const FetchReplies& replies)
    {
        QObject::connect(&m_transfer, &InternetTransfer::finished, replies.finished);
        QObject::connect(&m_transfer, &InternetTransfer::failed, replies.failed);
    }

    void fetch(const QUrl& address) override { m_transfer.fetch(address); }
    void cancel() override { m_transfer.cancel(); }

private:
    NetworkTransfer m_transfer;
};

} // namespace

extern "C" Q_DECL_EXPORT FetchBackend* corvala_make_fetch_backend(const FetchReplies& replies)
{
    return new NetworkFetchBackend(replies);
}
