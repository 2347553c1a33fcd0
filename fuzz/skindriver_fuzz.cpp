// SKIN.DRV: the main window's skin read whole from a driver beside real pictures, and every line taken in each of
// the value forms, in locales with either decimal separator.
#include "core/regularfile.h"
#include "fuzzcheck.h"
#include "skins/mainskin.h"
#include "skins/skinfiles.h"

#include <QDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// A skin folder of the installation template, so that drivers can name pictures that load.
QString skinFolderOfTemplate()
{
    const QByteArray folder = qgetenv("CORVALA_FUZZ_SKIN");
    return folder.isEmpty() ? QStringLiteral(CORVALA_DATA_DIR "/skins/Metal") : QString::fromLocal8Bit(folder);
}

void takeAsValue(const QString& text)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::Arabic)};

    if (const std::optional<quint32> colour = skinColour(text)) {
        check(*colour <= 0x00FFFFFF);
        check(colourFromBgr(*colour).isValid());
    }
    if (const std::optional<SkinShadow> shadow = skinShadow(text))
        check(shadow->visible || text == u"NO");
    for (const QLocale& locale : locales) {
        if (const std::optional<qreal> size = skinFontSize(text, locale))
            check(std::isfinite(*size) && *size > 0);
    }
    if (const std::optional<QString> file = skinFile(u"/skin"_s, text))
        check(QDir::cleanPath(*file).startsWith(u"/skin/"_s) && QDir::cleanPath(*file).count(u'/') == 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString folder = skinFolderOfTemplate();
    StringTable table = driverTable(splitTextLines(fuzzBytes(data, size)));
    for (qsizetype n = 0; n < table.count(); ++n) {
        takeAsValue(table.line(n));
        // The name, version and creator lines are shown in the about window and the skins manager.
        checkShownAsWritten(table.line(n));
    }
    if (const std::optional<MainSkin> skin = readMainSkin(table, folder, QLocale::c(), pictureLimit({1920, 1080}))) {
        check(skin->clockPoints >= SmallestClockPoints && skin->clockPoints <= LargestClockPoints);
        check(skin->clockColour.isValid() && skin->commandColour.isValid());
    }
    return 0;
}
