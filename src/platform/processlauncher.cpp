#include "processlauncher.h"

#include <QProcess>

bool QtProcessLauncher::start(const QString& commandLine, WindowState)
{
    // The window state is a request the X11 desktops do not take from a parent; the program opens as it likes.
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}
