#pragma once

#include <QObject>

#include <functional>

class QWidget;

/// Swallows what the user sends to the windows it shields: clicks, pointer moves, keys, shortcuts and close requests,
/// whether the window was shown by the program or mapped by another client. Installed on the application, it sees
/// every event before its receiver does.
class LockGate final : public QObject
{
public:
    /// shielded: whether input to this top-level window must go nowhere at the moment.
    explicit LockGate(std::function<bool(const QWidget& window)> shielded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const std::function<bool(const QWidget&)> m_shielded;
};
