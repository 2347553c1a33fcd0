#include "fixedpalette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace {

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

/// A light palette of the program's own, for desktops whose style and platform theme both bring a dark one.
QPalette ownLightPalette()
{
    QPalette light(QColor(0xEF, 0xEF, 0xEF));
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return light;
}

/// Every colour set explicitly: a role left open would be filled from the desktop's palette, now or when it changes.
QPalette settled(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(group, colourRole, palette.brush(group, colourRole));
        }
    return palette;
}

} // namespace

void useLightPalette()
{
    const QPalette desktop = QApplication::style()->standardPalette();
    if (!isDark(desktop)) {
        QApplication::setPalette(settled(desktop));
        return;
    }
    // A dark style draws its controls in its own dark colours whatever the palette says: Fusion draws them. Fusion
    // takes its standard palette from the platform theme, so the light palette is the program's own.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(settled(ownLightPalette()));
}
