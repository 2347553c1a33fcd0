#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

/// A web server on 127.0.0.1 that answers one request with a body of zeros, after a length header that may lie, or in
/// chunks, and then holds the connection open without a further byte until the client closes it. It runs on a thread
/// of its own, so that it writes whatever the client's thread is doing.
class StreamingHttpServer
{
public:
    /// statedLength: the length the header gives; none: the body comes in chunks.
    StreamingHttpServer(qint64 length, std::optional<qint64> statedLength)
    {
        std::promise<quint16> port;
        m_port = port.get_future();
        m_thread = std::thread(
            [this, length, statedLength, port = std::move(port)]() mutable { serve(length, statedLength, port); });
    }

    ~StreamingHttpServer()
    {
        m_stop = true;
        m_thread.join();
    }

    QString address() { return QStringLiteral("http://127.0.0.1:%1/version.txt").arg(m_port.get()); }

    /// The client closed the connection.
    bool closed() const { return m_closed; }

private:
    void serve(qint64 length, std::optional<qint64> statedLength, std::promise<quint16>& port)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port.set_value(server.serverPort());
        while (!m_stop && !server.waitForNewConnection(100)) { }
        QTcpSocket* const socket = server.nextPendingConnection();
        if (!socket)
            return;
        QByteArray request;
        while (!m_stop && !request.contains("\r\n\r\n") && socket->state() == QAbstractSocket::ConnectedState) {
            if (socket->waitForReadyRead(100))
                request += socket->readAll();
        }
        const bool chunked = !statedLength;
        send(*socket,
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                + (chunked ? QByteArray("Transfer-Encoding: chunked")
                           : "Content-Length: " + QByteArray::number(*statedLength))
                + "\r\n\r\n");
        constexpr qint64 Piece = 64 * 1024;
        const QByteArray zeros(Piece, '0');
        for (qint64 left = length; left > 0 && !m_stop;) {
            const qint64 size = std::min(Piece, left);
            left -= size;
            const QByteArray piece = zeros.left(size);
            if (!send(*socket, chunked ? QByteArray::number(size, 16) + "\r\n" + piece + "\r\n" : piece))
                break;
        }
        while (!m_stop && socket->state() == QAbstractSocket::ConnectedState)
            socket->waitForReadyRead(100);
        m_closed = socket->state() != QAbstractSocket::ConnectedState;
    }

    bool send(QTcpSocket& socket, const QByteArray& data)
    {
        if (socket.write(data) != data.size())
            return false;
        while (socket.bytesToWrite() > 0) {
            if (m_stop || socket.state() != QAbstractSocket::ConnectedState)
                return false;
            socket.waitForBytesWritten(100);
        }
        return true;
    }

    std::future<quint16> m_port;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_closed = false;
};
