/*
 * Helpers for the options dialog tests: they set the duration through the scroll bars, drop the
 * loaded dialog, and read back the saved settings file.
 */
#include "configfixture.h"

#include <QFile>

void ConfigTest::scrollTo(int hours, int minutes, int seconds)
{
    ui().HScroll1->setValue(hours);
    ui().HScroll2->setValue(minutes);
    ui().HScroll3->setValue(seconds);
}

void ConfigTest::reload()
{
    test.program().unloadConfig();
    TestProgram::settle();
}

QByteArray ConfigTest::settingsFile() const
{
    QFile file(test.file(QStringLiteral("CORVALA.INI")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
