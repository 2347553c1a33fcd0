#include "countdown/main.h"
#include "app/clockfont.h"
#include "app/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvala"));
    QApplication::setApplicationVersion(QStringLiteral(CORVALA_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    loadClockFont();

    Program program(Facilities::real(), QDir::currentPath());
    program.main().show();
    if (program.hasEnded())
        return 0;
    return QApplication::exec();
}
