#include "app/countchannel.h"
#include "app/countsocket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QThread>

namespace CountChannel {

namespace {

/// A pipe name takes further servers, so a lock file beside it is the name that only one program can hold.
class LockedName final : public Name
{
public:
    explicit LockedName(std::unique_ptr<QLockFile> lock)
        : m_lock(std::move(lock))
    { }
    LockedName(const LockedName&) = delete;
    LockedName& operator=(const LockedName&) = delete;

    std::unique_ptr<QObject> offer(CountCommands& commands) override
    {
        auto socket = std::make_unique<CountSocket>(commands, CountSocket::nameForUser());
        socket->listen();
        return socket;
    }

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace

Claim claim()
{
    auto lock
        = std::make_unique<QLockFile>(QDir::temp().filePath(CountSocket::nameForUser() + QStringLiteral(".lock")));
    // Held for the program's life however long it runs; a lock whose program has ended is taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return {std::make_unique<LockedName>(std::move(lock)), false};
    return {nullptr, lock->error() == QLockFile::LockFailedError};
}

bool programRuns()
{
    return CountSocketClient::programRuns(CountSocket::nameForUser());
}

CountClient::Result send(const CountCommand& command, const CountClient::ProcessesNamed& processesNamed)
{
    const QString name = CountSocket::nameForUser();
    // A program that has just taken the name is still building its windows before it listens.
    const QDeadlineTimer starting(20000);
    while (!CountSocketClient::programRuns(name) && !starting.hasExpired())
        QThread::msleep(100);
    return CountSocketClient::send(name, command, processesNamed);
}

} // namespace CountChannel
