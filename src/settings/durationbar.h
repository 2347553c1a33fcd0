#pragma once

#include <QScrollBar>

/// A duration's scroll bar, which shows a focus mark while it has the keyboard focus: styles draw none on
/// scroll bars, and Tab reaches these.
class DurationBar final : public QScrollBar
{
    Q_OBJECT

public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};
