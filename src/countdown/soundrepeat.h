#pragma once

#include <QObject>
#include <QString>

#include <memory>

class SoundPlayer;
class Timer;

/// The end's sound: played once, or played again each time it ends until it is stopped, for ten minutes at most.
class SoundRepeat final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SoundRepeat)

public:
    static constexpr int LongestRepeatMs = 10 * 60 * 1000;

    /// limit fires once the repeat has gone on as long as it may.
    SoundRepeat(SoundPlayer& player, std::unique_ptr<Timer> limit);
    ~SoundRepeat() override;

    /// Plays the file from its start; with repeat, at volume (0 to 100) and again each time it ends.
    void play(const QString& path, bool repeat, int volume);
    /// No more repeats; a play under way goes on to its end.
    void stop();
    bool isRepeating() const { return m_repeating; }
    /// Fires once when the repeat has gone on for LongestRepeatMs.
    Timer& limit() const { return *m_limit; }

private:
    void statusUpdate();

    SoundPlayer& m_player;
    const std::unique_ptr<Timer> m_limit;
    bool m_repeating = false;
};
