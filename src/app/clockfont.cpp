/*
 * Registers the bundled Regular and Bold clock faces from the resources, ignoring any that fail to
 * load.
 */
#include "clockfont.h"

#include <QFontDatabase>
#include <QString>

void loadClockFont()
{
    for (const char* style : {"Regular", "Bold"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DigitalReadout-%1.ttf").arg(QLatin1String(style)));
}
