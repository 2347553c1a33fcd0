#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <limits>

/// Waits for another program's process to end.
class ProcessWatch : public QObject
{
    Q_OBJECT

public:
    /// The largest process ID: pid_t is a 32-bit signed number on Linux, and Windows gives far smaller ones.
    static constexpr qint64 LargestId = std::numeric_limits<qint32>::max();

    /// Starts waiting for the process pid, in place of any earlier wait. False, waiting for nothing, when
    /// no such process runs.
    [[nodiscard]] virtual bool watch(qint64 pid) = 0;
    /// Stops waiting; ended() does not come.
    virtual void stop() = 0;
    /// The processes, other than this one, of the running programs called name.
    virtual QList<qint64> processesNamed(const QString& name) const = 0;

signals:
    /// The process being waited for has ended.
    void ended();
};
