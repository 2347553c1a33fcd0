#include "processlauncher.h"

#include <QFileInfo>
#include <QProcess>

bool QtProcessLauncher::start(const QString& commandLine, WindowState)
{
    // A program picked by its path is started as picked, even when a blank in the path would split it.
    const QFileInfo whole(commandLine);
    if (whole.isAbsolute() && whole.isFile())
        return QProcess::startDetached(commandLine, {});
    // The window state is a request the X11 desktops do not take from a parent; the program opens as it likes.
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}
