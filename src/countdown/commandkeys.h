#pragma once

#include <QObject>

#include <utility>
#include <vector>

class ClickLabel;
class QWidget;

/// Keys that run a window's painted commands as clicks would, when the control with the focus has no use
/// for the key. A key given no command is swallowed, so that it does nothing.
class CommandKeys final : public QObject
{
    Q_OBJECT

public:
    using Binding = std::pair<Qt::Key, ClickLabel*>;

    CommandKeys(QWidget& window, std::vector<Binding> bindings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    const std::vector<Binding> m_bindings;
};
