#pragma once

#include <QObject>

#include <memory>

/// A message timer on the UI thread: while enabled it emits timeout() every interval.
class Timer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Enabling a disabled timer starts a new schedule from now; enabling an enabled one changes nothing.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    /// A new interval takes effect from now when the timer is enabled.
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;

signals:
    void timeout();
    /// The timer was switched on or off.
    void enabledChanged(bool enabled);
};

class TimerFactory
{
public:
    virtual ~TimerFactory() = default;
    /// A disabled timer with the given interval.
    virtual std::unique_ptr<Timer> createTimer(int milliseconds) = 0;
};
