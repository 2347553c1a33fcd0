#pragma once

#include "platform/internettransfer.h"

#include <QNetworkAccessManager>
#include <QPointer>

class QNetworkReply;

/// Fetches on Qt Network. A fetch that takes longer than the time-out or sends more than MaxBytes fails;
/// starting a new fetch drops the one before without a word.
class NetworkTransfer final : public InternetTransfer
{
    Q_OBJECT

public:
    static constexpr qint64 MaxBytes = 64 * 1024;

    explicit NetworkTransfer(int timeoutMilliseconds = 10000);
    ~NetworkTransfer() override;

    void fetch(const QUrl& address) override;
    void cancel() override;

private:
    void checkSize();
    void finish();
    void drop();

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    const int m_timeout;
};
