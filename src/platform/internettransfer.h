#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

/// Fetches the text of a web address without blocking the UI.
class InternetTransfer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    /// Starts a fetch; exactly one of finished() or failed() follows.
    virtual void fetch(const QUrl& address) = 0;
    /// Ends the fetch under way, if any, and closes its connection; neither finished() nor failed() follows.
    virtual void cancel() = 0;

signals:
    void finished(const QString& text);
    void failed(const QString& error);
};
