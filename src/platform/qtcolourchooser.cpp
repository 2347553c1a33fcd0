/*
 * Shows Qt's colour dialog for a colour packed as 0x00BBGGRR, with red in the low byte, and
 * returns the choice in the same packing, or nothing when cancelled.
 */
#include "qtcolourchooser.h"

#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>

std::optional<quint32> QtColourChooser::chooseColour(quint32 initial)
{
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow(), Dialogs::programTitle());
    if (!chosen.isValid())
        return std::nullopt;
    return static_cast<quint32>(chosen.red()) | static_cast<quint32>(chosen.green()) << 8
        | static_cast<quint32>(chosen.blue()) << 16;
}
