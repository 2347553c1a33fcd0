#pragma once

#include <QObject>
#include <QString>

/// An icon in the notification area.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void show(const QString& toolTip) = 0;
    virtual void remove() = 0;

signals:
    void clicked();
};
