/*
 * Maps between Windows language identifiers and English "Language (Territory)" names through one
 * static table. languageName looks up an identifier directly. languageId builds a name from a
 * QLocale and scans the table for an entry with exactly that text.
 */
#include "languagenames.h"

#include <QHash>

namespace finvex {

namespace {

const QHash<quint16, const char*>& names()
{
    // Built once, on the first call, as a function-local static. The names are stored as UTF-8
    // literals and decoded on each lookup.
    static const QHash<quint16, const char*> table {
        {0x0000, "Language Neutral"},
        {0x007F, "Invariant Language"},
        {0x0400, "Process Default Language"},
        {0x0401, "Arabic (Saudi Arabia)"},
        {0x0402, "Bulgarian (Bulgaria)"},
        {0x0403, "Catalan (Catalan)"},
        {0x0404, "Chinese (Traditional, Taiwan)"},
        {0x0405, "Czech (Czech Republic)"},
        {0x0406, "Danish (Denmark)"},
        {0x0407, "German (Germany)"},
        {0x0408, "Greek (Greece)"},
        {0x0409, "English (United States)"},
        {0x040A, "Spanish (Spain, Traditional Sort)"},
        {0x040B, "Finnish (Finland)"},
        {0x040C, "French (France)"},
        {0x040D, "Hebrew (Israel)"},
        {0x040E, "Hungarian (Hungary)"},
        {0x040F, "Icelandic (Iceland)"},
        {0x0410, "Italian (Italy)"},
        {0x0411, "Japanese (Japan)"},
        {0x0412, "Korean (Korea)"},
        {0x0413, "Dutch (Netherlands)"},
        {0x0414, "Norwegian, Bokm\xc3\xa5l (Norway)"},
        {0x0415, "Polish (Poland)"},
        {0x0416, "Portuguese (Brazil)"},
        {0x0418, "Romanian (Romania)"},
        {0x0419, "Russian (Russia)"},
        {0x041A, "Croatian (Croatia)"},
        {0x041B, "Slovak (Slovakia)"},
        {0x041D, "Swedish (Sweden)"},
        {0x041E, "Thai (Thailand)"},
        {0x041F, "Turkish (Turkey)"},
        {0x0421, "Indonesian (Indonesia)"},
        {0x0422, "Ukrainian (Ukraine)"},
        {0x0424, "Slovenian (Slovenia)"},
        {0x0425, "Estonian (Estonia)"},
        {0x0426, "Latvian (Latvia)"},
        {0x0427, "Lithuanian (Lithuania)"},
        {0x042A, "Vietnamese (Vietnam)"},
        {0x0439, "Hindi (India)"},
        {0x0804, "Chinese (Simplified, PRC)"},
        {0x0807, "German (Switzerland)"},
        {0x0809, "English (United Kingdom)"},
        {0x080A, "Spanish (Mexico)"},
        {0x080C, "French (Belgium)"},
        {0x0810, "Italian (Switzerland)"},
        {0x0813, "Dutch (Belgium)"},
        {0x0816, "Portuguese (Portugal)"},
        {0x0C07, "German (Austria)"},
        {0x0C09, "English (Australia)"},
        {0x0C0A, "Spanish (Spain, International Sort)"},
        {0x0C0C, "French (Canada)"},
        {0x1009, "English (Canada)"},
        {0x100C, "French (Switzerland)"},
    };
    return table;
}

} // namespace

QString languageName(quint16 languageId)
{
    // value() yields nullptr for an unknown key, which becomes an empty QString; 0x0409 gives
    // "English (United States)".
    const char* name = names().value(languageId);
    return name ? QString::fromUtf8(name) : QString();
}

quint16 languageId(const QLocale& locale)
{
    // Qt's English names in the table's form: an English, United States locale gives "English
    // (United States)".
    const QString name = QStringLiteral("%1 (%2)").arg(
        QLocale::languageToString(locale.language()), QLocale::territoryToString(locale.territory()));
    // Linear search by value, decoding each entry; a match must be exact, letter case included.
    for (auto it = names().cbegin(); it != names().cend(); ++it) {
        if (QString::fromUtf8(it.value()) == name)
            return it.key();
    }
    // A failed search also returns 0, which is the table's own key for "Language Neutral", so
    // callers cannot tell the two cases apart.
    return 0;
}

} // namespace finvex
