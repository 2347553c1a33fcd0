/*
 * Parses the value forms of skin driver lines. Colours are decimal, or hexadecimal after "&H", and
 * are capped at 24 bits. A shadow line is "NO" or a colour. Font sizes are read as locale
 * decimals. Colours in 0x00BBGGRR order become QColor.
 */
#include "skins/skinvalues.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 LargestColour = 0x00FFFFFF;

int digitValue(char16_t c, int base)
{
    int digit = -1;
    if (c >= u'0' && c <= u'9')
        digit = c - u'0';
    else if (c >= u'a' && c <= u'f')
        digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        digit = c - u'A' + 10;
    // A letter beyond the base is refused: 'A' gives 10, which is not below 10, so it fails in a
    // decimal colour.
    return digit < base ? digit : -1;
}

std::optional<quint32> parseColourDigits(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c.unicode(), base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Checking after every digit keeps the value at most 0xFFFFFF before the next multiply, so
        // it cannot wrap; "&H1000000" fails at its seventh digit.
        if (value > LargestColour)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<quint32> skinColour(QStringView text)
{
    const QStringView value = text.trimmed();
    if (value.startsWith(u"&H"_s, Qt::CaseInsensitive))
        return parseColourDigits(value.sliced(2), 16);
    return parseColourDigits(value, 10);
}

std::optional<SkinShadow> skinShadow(QStringView text)
{
    // The comparison is exact and case-sensitive with no trimming, so " NO" or "no" goes on to
    // skinColour and fails there.
    if (text == u"NO"_s)
        return SkinShadow {};
    const std::optional<quint32> colour = skinColour(text);
    if (!colour)
        return std::nullopt;
    return SkinShadow {true, *colour};
}

std::optional<qreal> skinFontSize(QStringView text, const QLocale& locale)
{
    // Sizes have no thousands; "12.5" must not pass as 125 where "." groups digits.
    QLocale decimalOnly = locale;
    decimalOnly.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double size = decimalOnly.toDouble(text.trimmed(), &ok);
    // NaN, infinities, zero and negative sizes are all refused.
    if (!ok || !std::isfinite(size) || size <= 0)
        return std::nullopt;
    return size;
}

QColor colourFromBgr(quint32 bgr)
{
    // The low byte is red: 0x0000FF gives pure red, and 0xFF0000 gives pure blue.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
