#pragma once

#include <QString>

/// Desktop notifications. Sending never waits for the desktop; where no notification service runs,
/// nothing is shown and nothing fails.
class Notifications
{
public:
    virtual ~Notifications() = default;
    /// Shows a notification with the program's name and icon.
    virtual void notify(const QString& summary, const QString& body) = 0;
};
