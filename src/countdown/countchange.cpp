#include "countdown/countchange.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace CountChange {

namespace {

std::optional<long long> withinLongest(long long seconds)
{
    return seconds <= LongestCount ? std::optional(seconds) : std::nullopt;
}

} // namespace

std::optional<long long> parseDuration(QStringView text)
{
    // Digit runs are capped so that no form can overflow before the range check.
    static const QRegularExpression bare(u"^(\\d{1,9})$"_s);
    static const QRegularExpression units(u"^(?=\\d)(?:(\\d{1,6})h)?(?:(\\d{1,7})m)?(?:(\\d{1,9})s)?$"_s);
    static const QRegularExpression colons(u"^(\\d{1,2}):([0-5]\\d):([0-5]\\d)$"_s);
    for (const QRegularExpression* form : {&colons, &units}) {
        const QRegularExpressionMatch m = form->match(text);
        if (m.hasMatch())
            return withinLongest(
                m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong());
    }
    const QRegularExpressionMatch m = bare.match(text);
    return m.hasMatch() ? withinLongest(m.captured(1).toLongLong()) : std::nullopt;
}

std::optional<QTime> parseClockTime(QStringView text)
{
    static const QRegularExpression form(u"^([01]\\d|2[0-3]):([0-5]\\d)(?::([0-5]\\d))?$"_s);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

std::optional<long long> secondsUntil(QTime target, const QDateTime& now)
{
    QDateTime moment = now;
    moment.setTime(target);
    if (moment <= now) {
        moment = now.addDays(1);
        moment.setTime(target);
    }
    return withinLongest(now.secsTo(moment));
}

Adjusted adjust(long long remaining, long long delta)
{
    const long long wanted = remaining + delta;
    const long long kept = std::clamp(wanted, 1LL, LongestCount);
    return {kept, kept != wanted};
}

} // namespace CountChange
