#pragma once

#include <QString>

enum class WindowState
{
    Hidden,
    Normal,
    Minimized,
    Maximized
};

/// Starts a program from a command line without waiting for it.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    /// True when the program was started.
    [[nodiscard]] virtual bool start(const QString& commandLine, WindowState state) = 0;
};

class QtProcessLauncher final : public ProcessLauncher
{
public:
    bool start(const QString& commandLine, WindowState state) override;
};
