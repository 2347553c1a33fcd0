#pragma once

#include <QColor>
#include <QLocale>
#include <QStringView>

#include <optional>

// The value forms of the skin driver's lines.

/// A colour line: decimal digits, or hexadecimal after "&H" / "&h", blanks around allowed.
/// Gives the 0x00BBGGRR value; nullopt for other text and for values above 0x00FFFFFF.
std::optional<quint32> skinColour(QStringView text);

/// A shadow line: exactly "NO" hides the shadow, anything else must be a colour.
struct SkinShadow
{
    bool visible = false;
    quint32 colour = 0;
};

/// The shadow of a shadow line; nullopt when it is neither "NO" nor a colour.
std::optional<SkinShadow> skinShadow(QStringView text);

/// A font size in points, written with the locale's decimal separator (blanks around allowed);
/// nullopt for other text and for sizes that are not above 0.
std::optional<qreal> skinFontSize(QStringView text, const QLocale& locale);

/// The colour of a 0x00BBGGRR value.
QColor colourFromBgr(quint32 bgr);
