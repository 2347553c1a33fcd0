// Shows the main window on the platform's real facilities, in the program folder given, until it is ended:
// for the smoke tests that look at the window from outside the program.
#include "app/clockfont.h"
#include "app/fixedpalette.h"
#include "app/program.h"
#include "countdown/main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    useLightPalette();
    loadClockFont();
    Program program(Facilities::real(), QString::fromLocal8Bit(argv[1]));
    program.main().show();
    return QApplication::exec();
}
