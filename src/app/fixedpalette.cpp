#include "fixedpalette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace {

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

void useLightPalette()
{
    // A dark style draws its controls in its own dark colours whatever the palette says: Fusion draws them.
    if (isDark(QApplication::style()->standardPalette())) {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        if (!fusion)
            return;
        QApplication::setStyle(fusion);
    }
    QApplication::setPalette(QApplication::style()->standardPalette());
}
