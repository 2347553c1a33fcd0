#include "countdown/main.h"
#include "app/clockfont.h"
#include "app/program.h"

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
    Main& window = program.main();
    // A fatal error while the main window loads ends the program before any window shows.
    if (program.hasEnded())
        return 0;
    window.show();
    return QApplication::exec();
}
