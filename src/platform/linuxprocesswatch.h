#pragma once

#include "platform/processwatch.h"

#include <QTimer>

#include <memory>

class QSocketNotifier;

/// Waits on a pidfd, which becomes readable when the process ends; where the kernel has none, a check
/// once a second.
class LinuxProcessWatch final : public ProcessWatch
{
    Q_OBJECT

public:
    explicit LinuxProcessWatch(QString procFolder = QStringLiteral("/proc"));
    ~LinuxProcessWatch() override;

    bool watch(qint64 pid) override;
    void stop() override;
    QList<qint64> processesNamed(const QString& name) const override;

private:
    void finish();

    QString m_procFolder;
    qint64 m_pid = 0;
    int m_pidfd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_poll;
};
