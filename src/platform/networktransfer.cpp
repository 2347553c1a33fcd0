#include "networktransfer.h"

#include <QNetworkReply>

using namespace Qt::StringLiterals;

NetworkTransfer::NetworkTransfer(int timeoutMilliseconds, int deadlineMilliseconds)
    : m_timeout(timeoutMilliseconds)
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(deadlineMilliseconds);
    connect(&m_deadline, &QTimer::timeout, this, &NetworkTransfer::giveUp);
}

NetworkTransfer::~NetworkTransfer()
{
    drop();
}

void NetworkTransfer::fetch(const QUrl& address)
{
    drop();
    QNetworkRequest request(address);
    // Only a silence this long ends a fetch: a server that drips a byte now and then is ended by the deadline.
    request.setTransferTimeout(m_timeout);
    m_reply = m_network.get(request);
    // The bytes are counted as they come, so Qt's own buffer need not hold more than one byte past the cap.
    m_reply->setReadBufferSize(MaxBytes + 1);
    connect(m_reply, &QNetworkReply::readyRead, this, &NetworkTransfer::take);
    connect(m_reply, &QNetworkReply::finished, this, &NetworkTransfer::finish);
    m_deadline.start();
}

void NetworkTransfer::cancel()
{
    drop();
}

bool NetworkTransfer::take()
{
    if (!m_reply)
        return false;
    m_body += m_reply->read(MaxBytes + 1 - m_body.size());
    if (m_body.size() <= MaxBytes)
        return true;
    drop();
    emit failed(u"The reply is larger than %1 bytes."_s.arg(MaxBytes));
    return false;
}

void NetworkTransfer::finish()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        const QString error = m_reply->errorString();
        drop();
        emit failed(error);
        return;
    }
    if (!take())
        return;
    const QByteArray body = m_body;
    drop();
    emit finished(QString::fromUtf8(body));
}

void NetworkTransfer::giveUp()
{
    drop();
    emit failed(u"No whole reply within %1 ms."_s.arg(m_deadline.interval()));
}

void NetworkTransfer::drop()
{
    m_deadline.stop();
    m_body.clear();
    if (!m_reply)
        return;
    QNetworkReply* const reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}
