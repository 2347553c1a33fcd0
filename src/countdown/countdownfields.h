#pragma once

#include <QString>

#include <functional>

/// The remaining time as the three decimal texts the main window holds (hours, minutes, seconds).
/// Writing the seconds runs the borrow from minutes and hours at once; when nothing is left to borrow
/// and the hours read "0", the end handler runs.
class CountdownFields
{
public:
    explicit CountdownFields(std::function<void()> onEnd);

    const QString& ore() const { return m_ore; }
    const QString& minuti() const { return m_minuti; }
    const QString& secondi() const { return m_secondi; }

    void setOre(const QString& text) { m_ore = text; }
    void setMinuti(const QString& text) { m_minuti = text; }
    void setSecondi(const QString& text);

    /// Writes the seconds less one; a seconds text that is not a whole number is left as it is.
    void decrementSeconds();

    /// The fields as one number of seconds, read leniently (see ClockText::leadingNumber).
    long long remainingSeconds() const;
    /// Writes a count of seconds that is not negative as hours, minutes and seconds; nothing is borrowed
    /// and the end handler does not run.
    void setRemainingSeconds(long long seconds);
    /// Empties the three fields, as before any count; nothing is borrowed and the end handler does not run.
    void clear();

private:
    void secondsChanged();

    std::function<void()> m_onEnd;
    QString m_ore;
    QString m_minuti;
    QString m_secondi;
};
