/*
 * Watches one process until it ends: watch opens the process for waiting and hangs a Qt event
 * notifier on its handle, whose signal leads to finish, which stops the watch and emits ended.
 */
#include "platform/win32/windowsprocesswatch.h"

#include "platform/win32/win32process.h"

#include <QCoreApplication>
#include <QWinEventNotifier>

#include <limits>

WindowsProcessWatch::WindowsProcessWatch() = default;

WindowsProcessWatch::~WindowsProcessWatch() = default;

bool WindowsProcessWatch::watch(qint64 pid)
{
    stop();
    // Zero or negative IDs, IDs beyond the range of unsigned long and this program's own ID are
    // refused.
    if (pid <= 0 || pid > std::numeric_limits<unsigned long>::max() || pid == QCoreApplication::applicationPid())
        return false;
    auto process = std::make_unique<win32::ProcessWait>(static_cast<unsigned long>(pid));
    if (!process->isRunning())
        return false;
    m_process = std::move(process);
    m_notifier = std::make_unique<QWinEventNotifier>(m_process->handle());
    connect(m_notifier.get(), &QWinEventNotifier::activated, this, &WindowsProcessWatch::finish);
    return true;
}

void WindowsProcessWatch::stop()
{
    // The notifier goes before the handle it waits on.
    m_notifier.reset();
    m_process.reset();
}

QList<qint64> WindowsProcessWatch::processesNamed(const QString& name) const
{
    QList<qint64> found;
    for (const unsigned long pid : win32::processesNamed(name.toStdWString()))
        found.append(static_cast<qint64>(pid));
    return found;
}

void WindowsProcessWatch::finish()
{
    // Stopping first leaves the watch idle before listeners hear of the end.
    stop();
    emit ended();
}
