#include "networktransfer.h"

#include <QNetworkReply>

using namespace Qt::StringLiterals;

NetworkTransfer::NetworkTransfer(int timeoutMilliseconds)
    : m_timeout(timeoutMilliseconds)
{ }

NetworkTransfer::~NetworkTransfer()
{
    drop();
}

void NetworkTransfer::fetch(const QUrl& address)
{
    drop();
    QNetworkRequest request(address);
    request.setTransferTimeout(m_timeout);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &NetworkTransfer::checkSize);
    connect(m_reply, &QNetworkReply::finished, this, &NetworkTransfer::finish);
}

void NetworkTransfer::cancel()
{
    drop();
}

void NetworkTransfer::checkSize()
{
    if (!m_reply || m_reply->bytesAvailable() <= MaxBytes)
        return;
    drop();
    emit failed(u"The reply is larger than %1 bytes."_s.arg(MaxBytes));
}

void NetworkTransfer::finish()
{
    if (!m_reply)
        return;
    QNetworkReply* const reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit failed(reply->errorString());
        return;
    }
    const QByteArray body = reply->read(MaxBytes + 1);
    if (body.size() > MaxBytes) {
        emit failed(u"The reply is larger than %1 bytes."_s.arg(MaxBytes));
        return;
    }
    emit finished(QString::fromUtf8(body));
}

void NetworkTransfer::drop()
{
    if (!m_reply)
        return;
    QNetworkReply* const reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}
