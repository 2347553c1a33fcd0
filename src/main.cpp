#include "app/clockfont.h"
#include "app/program.h"
#include "app/startform.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    // Qt's ffmpeg media backend crashes on machines without a sound device; GStreamer copes.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvala"));
    QApplication::setApplicationVersion(QStringLiteral(CORVALA_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    loadClockFont();

    Program program(Facilities::real(), QDir::currentPath());
    StartForm(program).Form_Load();
    // A fatal error during start-up ends the program before the event loop runs.
    if (program.hasEnded())
        return 0;
    return QApplication::exec();
}
