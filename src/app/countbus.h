#pragma once

#include "app/countcommands.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

/// Offers the count commands on the session bus, under the program's application id. The adaptor generated
/// from the committed interface description relays each call here.
class CountBus final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountBus)
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(uint Remaining READ remaining)
    Q_PROPERTY(QString Effect READ effect)
    Q_PROPERTY(bool Locked READ locked)
    Q_PROPERTY(QStringList Presets READ presets)

public:
    static const QString Service;
    static const QString Path;
    static const QString Interface;
    /// The error of a command the count cannot carry out; the reason is its message.
    static const QString Refused;

    explicit CountBus(CountCommands& commands);
    ~CountBus() override;

    /// Offers the object and claims the bus name; false when the bus is missing or another program has it.
    bool publish(QDBusConnection connection);

    QString state() const;
    uint remaining() const;
    QString effect() const;
    bool locked() const;
    QStringList presets() const;

public slots:
    void Start(uint duration, const QString& effect);
    void StartAt(const QString& time, const QString& effect);
    void WaitForExit(qlonglong pid, uint duration, const QString& effect);
    uint AddTime(int seconds, bool& clamped);
    void Pause();
    void Resume();
    void Restart();
    void StartPreset(const QString& name);
    void StartText(const QString& text);

signals:
    void Finished(const QString& effect);

private:
    /// Answers the call on the bus with the command's refusal; true when it was done.
    bool answer(const CountCommands::Answer& answer);
    /// The effect index a call names, or nothing for "" (the one in the settings); false for a wrong name.
    bool effectNamed(const QString& word, std::optional<int>& effect);
    void announceChanges();
    QVariantMap properties() const;

    CountCommands& m_commands;
    std::optional<QDBusConnection> m_connection;
    QVariantMap m_announced;
    /// The remaining time is announced at most once a second.
    QElapsedTimer m_sinceRemaining;
    QTimer m_remainingLater;
};
