/*
 * Builds the main window's MainSkin from a skin's string table. Every picture, colour, shadow and
 * font size is parsed before anything is stored, so a skin is accepted or refused as a whole. The
 * clock size is then held within the clock point bounds.
 */
#include "skins/mainskin.h"

#include "skins/skinfiles.h"

#include <algorithm>

namespace {

constexpr int LastMainLine = 21;

} // namespace

qreal boundedClockPoints(qreal points)
{
    // For example, a skin asking for 4 points gets 6, and one asking for 500 gets 300.
    return std::clamp(points, SmallestClockPoints, LargestClockPoints);
}

std::optional<MainSkin> readMainSkin(
    StringTable& table, const QString& skinFolder, const QLocale& locale, qint64 maxPixels)
{
    // A picture passes only when its path resolves within the folder and pixel limit, and
    // SkinPicture::checked then accepts its header; any failure gives nullopt.
    const auto checkPicture = [&](const QString& name) -> std::optional<SkinPicture> {
        const std::optional<QString> path = skinPicturePath(skinFolder, name, maxPixels);
        return path ? SkinPicture::checked(*path) : std::nullopt;
    };
    if (table.count() <= LastMainLine)
        return std::nullopt;
    MainSkin skin;
    const std::optional<SkinPicture> stopped = checkPicture(table.line(5));
    const std::optional<SkinPicture> running = checkPicture(table.line(6));
    const std::optional<SkinPicture> compact = checkPicture(table.line(21));
    const std::optional<quint32> clockColour = skinColour(table.line(7));
    const std::optional<SkinShadow> shadow = skinShadow(table.line(17));
    const std::optional<qreal> clockPoints = skinFontSize(table.line(19), locale);
    const std::optional<quint32> commandColour = skinColour(table.line(20));
    // Each check comes before any assignment, so one bad line refuses the skin without leaving it
    // half filled.
    if (!stopped || !running || !compact || !clockColour || !shadow || !clockPoints || !commandColour)
        return std::nullopt;

    skin.stopped = *stopped;
    skin.running = *running;
    skin.compact = *compact;
    skin.clockColour = colourFromBgr(*clockColour);
    skin.clockFont = table.line(8);
    skin.symbolFont = table.line(9);
    skin.snapShotCaption = table.line(10);
    skin.restartCaption = table.line(13);
    skin.sizeFont = table.line(14);
    skin.largerCaption = table.line(15);
    skin.smallerCaption = table.line(16);
    skin.shadow = *shadow;
    skin.clockPoints = boundedClockPoints(*clockPoints);
    skin.commandColour = colourFromBgr(*commandColour);
    return skin;
}
