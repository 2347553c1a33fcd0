/*
 * Serves the tests' HTTP requests on a local port that the system picks. Each connection's bytes
 * are gathered until a blank line ends the headers, which counts one request; the public fields
 * then choose between a full reply, silence, or a drip. Tests set status, body, answers and drips
 * before the client connects, and read requests and closed afterwards.
 */
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

/// A web server on 127.0.0.1 that answers every request with one reply, never answers, or drips a reply that
/// never ends, one byte every 100 ms.
class LocalHttpServer final : public QTcpServer
{
public:
    // No port is given, so the system picks a free one; address() builds its URL from
    // serverPort().
    LocalHttpServer() { listen(QHostAddress::LocalHost); }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/version.txt").arg(serverPort()); }

    QByteArray status = "200 OK";
    QByteArray body;
    bool answers = true;
    bool drips = false;
    int requests = 0;
    /// Connections that the client closed.
    int closed = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            m_request += socket->readAll();
            if (!m_request.contains("\r\n\r\n"))
                return;
            m_request.clear();
            ++requests;
            // Dripping takes precedence over answers: a dripping server replies even when answers
            // is false.
            if (drips) {
                drip(socket);
                return;
            }
            if (!answers)
                return;
            socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            // The reply carries Content-Length and Connection: close, and the socket is closed
            // once it is written, so the client can tell where the body ends.
            socket->disconnectFromHost();
        });
    }

private:
    static void drip(QTcpSocket* socket)
    {
        // Promises 100000 bytes but sends one every 100 ms, so a client that waits for the whole
        // body would wait about 10000 s. The timer is a child of the socket and goes with it.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100000\r\n\r\n");
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write("0"); });
        timer->start(100);
    }

    // One buffer shared by every connection, cleared each time a full header block arrives.
    QByteArray m_request;
};
