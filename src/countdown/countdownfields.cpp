/*
 * Keeps the remaining time as three texts. Every write of the seconds through setSecondi runs the
 * borrow, which may call the end handler, while the hour and minute setters and clear write
 * without it.
 */
#include "countdownfields.h"

#include "countdown/clocktext.h"

#include <utility>

CountdownFields::CountdownFields(std::function<void()> onEnd)
    : m_onEnd(std::move(onEnd))
{ }

void CountdownFields::setSecondi(const QString& text)
{
    m_secondi = text;
    secondsChanged();
}

void CountdownFields::decrementSeconds()
{
    bool ok = false;
    const int seconds = m_secondi.trimmed().toInt(&ok);
    if (ok)
        setSecondi(QString::number(seconds - 1));
}

long long CountdownFields::remainingSeconds() const
{
    return ClockText::leadingNumber(m_ore) * 3600 + ClockText::leadingNumber(m_minuti) * 60
        + ClockText::leadingNumber(m_secondi);
}

void CountdownFields::setRemainingSeconds(long long seconds)
{
    m_ore = QString::number(seconds / 3600);
    m_minuti = QString::number(seconds / 60 % 60);
    setSecondi(QString::number(seconds % 60));
}

void CountdownFields::clear()
{
    m_ore.clear();
    m_minuti.clear();
    m_secondi.clear();
}

void CountdownFields::secondsChanged()
{
    // "-1" sorts before "0" as text, so seconds that have just gone below zero trigger a borrow,
    // while "59" and other digit texts do not.
    if (!(m_secondi < QStringLiteral("0")))
        return;
    if (ClockText::leadingNumber(m_minuti) > 0) {
        m_minuti = QString::number(ClockText::leadingNumber(m_minuti) - 1);
        setSecondi(QStringLiteral("59"));
    } else if (m_ore == QStringLiteral("0")) {
        m_onEnd();
    } else {
        // Example: 1:00:-1 becomes 0:59:59.
        m_ore = QString::number(ClockText::leadingNumber(m_ore) - 1);
        m_minuti = QStringLiteral("59");
        setSecondi(QStringLiteral("59"));
    }
}
