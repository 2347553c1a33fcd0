#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QStringList>

#include <poll.h>
#include <unistd.h>

#include <set>
#include <vector>

/// Stands in for the session's screensaver: hands out cookies and records which are still held.
class FakeScreenSaver final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    std::set<uint> held;
    int inhibits = 0;
    int unInhibits = 0;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        Q_UNUSED(application)
        Q_UNUSED(reason)
        held.insert(static_cast<uint>(++inhibits));
        return static_cast<uint>(inhibits);
    }
    void UnInhibit(uint cookie)
    {
        ++unInhibits;
        held.erase(cookie);
    }
};

/// Stands in for logind's manager: each lock is a pipe whose write end goes to the caller, so a lock is held
/// while the read end sees no hang-up.
class FakeLogin final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~FakeLogin() override
    {
        for (const int readEnd : m_readEnds)
            ::close(readEnd);
    }

    QStringList requests; ///< "what mode" of each request
    int locks() const { return static_cast<int>(m_readEnds.size()); }
    int held() const
    {
        int open = 0;
        for (const int readEnd : m_readEnds) {
            pollfd end {readEnd, POLLIN, 0};
            if (::poll(&end, 1, 0) == 0)
                ++open;
        }
        return open;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode)
    {
        Q_UNUSED(who)
        Q_UNUSED(why)
        requests << what + QLatin1Char(' ') + mode;
        int ends[2];
        if (::pipe(ends) != 0)
            return {};
        m_readEnds.push_back(ends[0]);
        // The descriptor keeps its own copy of the write end.
        QDBusUnixFileDescriptor lock(ends[1]);
        ::close(ends[1]);
        return lock;
    }

private:
    std::vector<int> m_readEnds;
};
