#pragma once

#include <QObject>
#include <QString>

/// Plays one sound file at a time without blocking. Failures give no sound and no error.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The file that the next open() opens.
    virtual void setFileName(const QString& path) = 0;
    virtual void open() = 0;
    /// Starts playback from the beginning and returns at once.
    virtual void play() = 0;
    /// Stops playback and frees the device; harmless when nothing is open.
    virtual void close() = 0;
    /// The loudness of what plays from now on, 0 to 100; 100, the file's own, until set.
    virtual void setVolume(int percent) = 0;
    /// Playback position and length of the open medium, in milliseconds.
    virtual qint64 position() const = 0;
    virtual qint64 length() const = 0;

    /// The sequence that plays a file once from its start.
    void playFile(const QString& path)
    {
        setFileName(path);
        open();
        play();
    }

signals:
    /// Raised repeatedly on the UI thread while a medium is open.
    void statusUpdate();
};
