#pragma once

#include <QLocale>
#include <QString>

// Header-only, as the control library shares it.

/// A QLocale time format without its time-zone fields (unquoted "t"), blanks around them tidied away.
inline QString withoutTimeZone(const QString& format)
{
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    return kept.simplified();
}

/// The locale's long time format (hours, minutes, seconds) without a time zone: file times are shown in
/// local time, as the system's "long time" shows them.
inline QString longTimeFormat(const QLocale& locale)
{
    return withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}
