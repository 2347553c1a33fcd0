#pragma once

#include "core/stringtable.h"
#include "skins/skinpicture.h"
#include "skins/skinvalues.h"

#include <QColor>
#include <QLocale>
#include <QString>

#include <optional>

/// Clock font sizes, in points, that the font system renders sensibly; skins and the size commands stay within.
constexpr qreal SmallestClockPoints = 6;
constexpr qreal LargestClockPoints = 300;
qreal boundedClockPoints(qreal points);

/// What the skin table gives the main window (driver lines 5 to 21), read and checked as a whole.
struct MainSkin
{
    SkinPicture stopped; ///< line 5: background while stopped or paused, and the picture the outline is cut from
    SkinPicture running; ///< line 6
    QColor clockColour; ///< line 7
    QString clockFont; ///< line 8
    QString symbolFont; ///< line 9
    QString snapShotCaption; ///< line 10
    QString restartCaption; ///< line 13
    QString sizeFont; ///< line 14
    QString largerCaption; ///< line 15
    QString smallerCaption; ///< line 16
    SkinShadow shadow; ///< line 17
    qreal clockPoints = 0; ///< line 19, within the clock font bounds
    QColor commandColour; ///< line 20
    SkinPicture compact; ///< line 21
};

/// Reads the main window's lines of a skin table whose pictures lie in skinFolder. nullopt when a line is
/// missing, a picture cannot be loaded from the folder (the pictures are only checked: see SkinPicture) or has
/// more than maxPixels pixels, or a colour, shadow or font size is not of its form.
std::optional<MainSkin> readMainSkin(
    StringTable& table, const QString& skinFolder, const QLocale& locale, qint64 maxPixels);
