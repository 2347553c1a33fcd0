#pragma once

#include "core/stringtable.h"
#include "skins/skinpicture.h"

#include <QString>

/// What the clock window's look shares with the other windows: the skin table and the skin's pictures, and the flags
/// of the view in use.
struct ClockLook
{
    StringTable lst_Skin;
    SkinPicture pic_ON;
    SkinPicture pic_OFF;
    SkinPicture pic_Compact;
    /// "1" while the compact window is the view in use.
    QString txt_FlagCompact = QStringLiteral("0");
    /// "1" while the windows stay on top of the others.
    QString txt_Top = QStringLiteral("0");
};
