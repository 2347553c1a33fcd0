#pragma once

#include "app/countresult.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

class CountCommands;
class QLocalSocket;

/// Offers the count commands to later Corvalas of the same user over a local socket (a named pipe on
/// Windows), where no session bus carries them. One request and one answer a connection.
class CountSocket final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountSocket)

public:
    /// The socket's name for the user running the program.
    static QString nameForUser();

    CountSocket(CountCommands& commands, QString name);
    ~CountSocket() override;

    /// Starts taking commands; false when another program has the name.
    bool listen();

private:
    void accept();
    void read(QLocalSocket& socket);

    CountCommands& m_commands;
    QString m_name;
    QLocalServer m_server;
};

/// Hands a count command to the Corvala that listens on a count socket.
namespace CountSocketClient {

/// True when a Corvala takes commands on the socket name.
bool programRuns(const QString& name);

/// Carries out command in the running program; Status reads its state.
CountClient::Result send(
    const QString& name, const CountCommand& command, const CountClient::ProcessesNamed& processesNamed);

} // namespace CountSocketClient
