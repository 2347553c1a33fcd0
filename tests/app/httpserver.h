#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

/// A web server on 127.0.0.1 that answers every request with one reply, or never answers.
class LocalHttpServer final : public QTcpServer
{
public:
    LocalHttpServer() { listen(QHostAddress::LocalHost); }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/version.txt").arg(serverPort()); }

    QByteArray status = "200 OK";
    QByteArray body;
    bool answers = true;
    int requests = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            m_request += socket->readAll();
            if (!m_request.contains("\r\n\r\n"))
                return;
            m_request.clear();
            ++requests;
            if (!answers)
                return;
            socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

private:
    QByteArray m_request;
};
