#pragma once

#include <QList>
#include <QObject>
#include <QString>

/// Desktop notifications. Sending never waits for the desktop; where no notification service runs,
/// nothing is shown and nothing fails.
class Notifications : public QObject
{
    Q_OBJECT

public:
    /// A choice a notification offers: the key it answers with and the label the user reads.
    struct Action
    {
        QString key;
        QString label;
    };

    using QObject::QObject;

    /// Shows a notification with the program's name and icon, offering the actions where the desktop can.
    virtual void notify(const QString& summary, const QString& body, const QList<Action>& actions) = 0;

signals:
    /// The user chose an action of a notification this program sent.
    void actionInvoked(const QString& key);
};
