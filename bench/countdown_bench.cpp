// Runs a real 10-second count in the event loop and reports how late each tick and the end come.
#include "app/clockfont.h"
#include "app/program.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/copyfolder.h"
#include "settings/config.h"
#include "ui_config.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Gives how far `to` lies after `from` in fractional milliseconds; the result is negative when a
// tick arrives before it is due.
double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before the QApplication is built so that the offscreen platform is the one it loads, and
    // the bench runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadClockFont();
    QTemporaryDir folder;
    // The program works on a temporary copy of the data folder, which QTemporaryDir removes when
    // main returns.
    copyFolder(QStringLiteral(CORVALA_DATA_DIR), folder.path());
    Program program(Facilities::real(), folder.path());
    Main& main = program.main();
    Count& count = program.count();
    Ui::Config& configured = program.config().controls();
    // Zero hours, zero minutes and ten seconds in the options fields ask for a ten-second count.
    configured.txt_Ore->setText(QStringLiteral("0"));
    configured.txt_Minuti->setText(QStringLiteral("0"));
    configured.txt_Secondi->setText(QStringLiteral("10"));

    std::vector<double> lateness;
    double endLateness = 0;
    Clock::time_point start;
    // Take the delivery time before the window's own tick handler runs, then let it run.
    QObject::disconnect(&count, &Count::ticked, &main, nullptr);
    Clock::time_point delivered;
    QObject::connect(&count, &Count::ticked, &app, [&] {
        delivered = Clock::now();
        // Before the push, size()+1 is this tick's 1-based number, so tick k is due k seconds
        // after start; the third delivery is measured against start + 3 s.
        const auto due = start + std::chrono::seconds(lateness.size() + 1);
        lateness.push_back(millisecondsBetween(due, delivered));
        std::printf("tick %2zu late_ms=%.3f\n", lateness.size(), lateness.back());
    });
    // Reconnected after the timing lambda, because Qt calls slots in connection order and the
    // delivery time must be taken first.
    QObject::connect(&count, &Count::ticked, &main, &Main::Timer1_Timer);
    QObject::connect(&count.tick(), &Timer::timeout, &app, [&] {
        // A timer the tick stopped means this tick was the end.
        if (!count.isTicking()) {
            // The end is due one second after the tenth tick, at start + 11 s, and is measured
            // with the last time the tick handler recorded.
            endLateness = millisecondsBetween(start + std::chrono::seconds(11), delivered);
            // Quit is queued with a zero delay so the slots still running for this timeout finish
            // before the loop stops.
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        }
    });

    // Taken just before the start so the first tick is due one second later.
    start = Clock::now();
    program.config().Start_Timer();
    QApplication::exec();

    std::vector<double> sorted = lateness;
    std::sort(sorted.begin(), sorted.end());
    // For an even count this takes the upper middle: with 10 ticks it is index 5, the sixth
    // smallest; with no ticks both figures are 0.
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const double max = sorted.empty() ? 0 : sorted.back();
    std::printf("tick_late_ms median=%.3f max=%.3f end_late_ms=%.3f\n", median, max, endLateness);
    return 0;
}
