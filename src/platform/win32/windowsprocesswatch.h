#pragma once

#include "platform/processwatch.h"

#include <memory>

class QWinEventNotifier;

namespace win32 {
class ProcessWait;
}

/// Waits on the process's handle, which Windows signals when the process ends.
class WindowsProcessWatch final : public ProcessWatch
{
    Q_OBJECT

public:
    WindowsProcessWatch();
    ~WindowsProcessWatch() override;

    bool watch(qint64 pid) override;
    void stop() override;
    QList<qint64> processesNamed(const QString& name) const override;

private:
    void finish();

    std::unique_ptr<win32::ProcessWait> m_process;
    std::unique_ptr<QWinEventNotifier> m_notifier;
};
