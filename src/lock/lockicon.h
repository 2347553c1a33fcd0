#pragma once

#include <QWidget>

/// A padlock drawn to the widget's size.
class LockIcon final : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
