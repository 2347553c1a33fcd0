// Feeds arbitrary bytes to the driver reader, the string table, the skin value forms and the settings file.
#include "core/stringtable.h"
#include "core/textlines.h"
#include "settings/settingsfile.h"
#include "skins/skinvalues.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Aborting turns a broken property into a crash, which the fuzzer reports as a finding.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

void parseAsSkinValue(const QString& text)
{
    // Each text is read in the C, German and Arabic locales so that font sizes are tried with
    // differing decimal separators.
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::Arabic)};

    if (const std::optional<quint32> colour = skinColour(text)) {
        // A skin colour must fit in 24 bits and give a valid colour.
        check(*colour <= 0x00FFFFFF);
        check(colourFromBgr(*colour).isValid());
    }
    // A shadow that is read may be invisible only when the text is exactly "NO".
    if (const std::optional<SkinShadow> shadow = skinShadow(text))
        check(shadow->visible || text == u"NO");
    for (const QLocale& locale : locales) {
        if (const std::optional<qreal> size = skinFontSize(text, locale))
            check(std::isfinite(*size) && *size > 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = splitTextLines(QByteArrayView(data, static_cast<qsizetype>(size)));

    StringTable table;
    for (const QString& line : lines) {
        check(!line.contains(u'\r'));
        table.append(line);
    }
    check(table.count() == lines.size());

    // The range starts at -1 and ends at count(), both outside the table, so missing lines are
    // asked for too; only lines inside the range are compared.
    for (qsizetype n = -1; n <= table.count(); ++n) {
        const QString text = table.line(n);
        // An empty line is stored as a single space, so it must come back as " ".
        check(n < 0 || n >= table.count() || text == (lines.at(n).isEmpty() ? u" "_s : lines.at(n)));
        parseAsSkinValue(text);
    }

    // The same lines are also read as a settings file, whose values must stay in their ranges.
    const LoadedSettings settings = SettingsFile::read(lines);
    check(!settings.seconds || (*settings.seconds >= 0 && *settings.seconds <= SettingsFile::MaxMinutesOrSeconds));
    check(!settings.hours || (*settings.hours >= 0 && *settings.hours <= SettingsFile::MaxHours));
    // The effect may be -1 to 9, inclusive.
    check(!settings.effect || (*settings.effect >= -1 && *settings.effect <= 9));
    return 0;
}
