#include "platform/linuxprocesswatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool isRunning(qint64 pid)
{
    // EPERM: it runs, under another user. An ID beyond pid_t would be cut down to another process, or to -1: all.
    return pid > 0 && pid <= ProcessWatch::LargestId && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

/// A small file of /proc: its first bytes are all that is needed, and a process can vanish meanwhile.
QByteArray readSmall(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

} // namespace

LinuxProcessWatch::LinuxProcessWatch(QString procFolder)
    : m_procFolder(std::move(procFolder))
{
    m_poll.setInterval(1000);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (!isRunning(m_pid))
            finish();
    });
}

LinuxProcessWatch::~LinuxProcessWatch()
{
    stop();
}

bool LinuxProcessWatch::watch(qint64 pid)
{
    stop();
    if (!isRunning(pid))
        return false;
    m_pid = pid;
#ifdef SYS_pidfd_open
    m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
#endif
    if (m_pidfd < 0) {
        if (errno == ESRCH) {
            m_pid = 0;
            return false;
        }
        m_poll.start();
        return true;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_pidfd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &LinuxProcessWatch::finish);
    return true;
}

void LinuxProcessWatch::stop()
{
    m_poll.stop();
    m_notifier.reset();
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    m_pidfd = -1;
    m_pid = 0;
}

void LinuxProcessWatch::finish()
{
    stop();
    emit ended();
}

QList<qint64> LinuxProcessWatch::processesNamed(const QString& name) const
{
    QList<qint64> found;
    const qint64 own = QCoreApplication::applicationPid();
    const QStringList entries = QDir(m_procFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid == own)
            continue;
        const QString folder = m_procFolder + u'/' + entry;
        // comm is cut to 15 bytes; the first word of the command line has the whole name.
        const QByteArray comm = readSmall(folder + u"/comm"_s).trimmed();
        const QByteArray argument0 = readSmall(folder + u"/cmdline"_s).split('\0').value(0);
        if (QString::fromUtf8(comm) == name || QFileInfo(QString::fromUtf8(argument0)).fileName() == name)
            found.append(pid);
    }
    return found;
}
