#include "fixedpalette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

void useLightPalette()
{
    // Fusion's palette is light whatever the desktop's style; a dark style's own palette would be dark.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    if (fusion)
        QApplication::setPalette(fusion->standardPalette());
}
