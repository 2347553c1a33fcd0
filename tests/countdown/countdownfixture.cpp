/*
 * Builds the countdown fixture: a program over fakes whose skin table is replaced by fixed lines,
 * and a helper that types a configured time into the options dialog. The two shadow colours come
 * from the fixture's constants, so tests can recognise which of them the clock uses.
 */
#include "countdownfixture.h"

CountdownTest::CountdownTest()
{
    // The main window's load reads its skin: the test skin goes in after it.
    main();
    StringTable& skin = test.program().look().lst_Skin;
    // Cleared first, so only the lines below are in the table, in this order.
    skin.clear();
    const QStringList lines = {
        QStringLiteral("Test skin"),
        QStringLiteral("Test"),
        QStringLiteral("1.0"),
        QStringLiteral("us"),
        QString(),
        QStringLiteral("off.png"),
        QStringLiteral("on.png"),
        QStringLiteral("255"),
        QStringLiteral("Digital Readout"),
        QStringLiteral("DejaVu Sans"),
        QStringLiteral("S"),
        QStringLiteral("PLAY"),
        QStringLiteral("PAUSE"),
        QStringLiteral("RESTART"),
        QStringLiteral("DejaVu Sans"),
        QStringLiteral("+"),
        QStringLiteral("-"),
        QString::number(PausedShadow),
        QString::number(RunningShadow),
        QStringLiteral("48"),
        QStringLiteral("16777215"),
        QStringLiteral("compact.png"),
        QStringLiteral("DejaVu Sans"),
        QStringLiteral("Digital Readout"),
        QStringLiteral("65535"),
        QStringLiteral("NO"),
        QStringLiteral("16777215"),
    };
    for (const QString& line : lines)
        skin.append(line);
}

void CountdownTest::configure(int hours, int minutes, int seconds)
{
    Ui::Config& ui = config().controls();
    ui.txt_Ore->setText(QString::number(hours));
    ui.txt_Minuti->setText(QString::number(minutes));
    ui.txt_Secondi->setText(QString::number(seconds));
}
