#pragma once

#include "platform/internettransfer.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

/// Fetches on Qt Network. A fetch fails when the server is silent for longer than the time-out, when the whole
/// fetch takes longer than the deadline, or when more than MaxBytes arrive, whatever the headers announce;
/// starting a new fetch drops the one before without a word.
class NetworkTransfer final : public InternetTransfer
{
    Q_OBJECT

public:
    static constexpr qint64 MaxBytes = 64 * 1024;

    explicit NetworkTransfer(int timeoutMilliseconds = 10000, int deadlineMilliseconds = 15000);
    ~NetworkTransfer() override;

    void fetch(const QUrl& address) override;
    void cancel() override;

private:
    /// Takes what has arrived; false (and the fetch failed) once more than MaxBytes came.
    bool take();
    void finish();
    void giveUp();
    void drop();

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QTimer m_deadline;
    const int m_timeout;
};
