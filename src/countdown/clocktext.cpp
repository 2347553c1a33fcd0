/*
 * Builds the clock text and the window caption from the countdown's hour, minute and second
 * fields. Each field keeps its own text and gains one leading "0" when its leading number is below
 * 10.
 */
#include "clocktext.h"

namespace ClockText {

long long leadingNumber(const QString& field)
{
    const QString text = field.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    // Reads a sign and at most 19 characters in all, so toLongLong never overflows: "+12ab" reads
    // "+12" as 12, while a bare "-" fails and gives 0.
    while (end < text.size() && end < 19 && text[end].isDigit())
        ++end;
    bool ok = false;
    const long long value = text.left(end).toLongLong(&ok);
    return ok ? value : 0;
}

QString component(const QString& field)
{
    return leadingNumber(field) < 10 ? QStringLiteral("0") + field : field;
}

QString clock(const QString& hours, const QString& minutes, const QString& seconds)
{
    return component(hours) + u':' + component(minutes) + u':' + component(seconds);
}

QString caption(const QString& configuredClock, const QString& shownClock)
{
    return QStringLiteral("Corvala  ::  ") + configuredClock + QStringLiteral(": | ") + shownClock;
}

} // namespace ClockText
