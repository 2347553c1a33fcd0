// The floor that the start-up benchmark compares the program with: a Qt Widgets program that shows one label.
// With --tick it is the floor of counting as well: once a second it shows a new time in a clock-sized label
// and in its window title, which is the least a countdown window asks of Qt and the display server.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Corvala"));
    if (QApplication::arguments().contains(QStringLiteral("--tick"))) {
        QFont clockFont = label.font();
        clockFont.setPixelSize(84);
        label.setFont(clockFont);
        label.setFixedSize(480, 88);
        auto* tick = new QTimer(&label);
        QObject::connect(tick, &QTimer::timeout, &label, [&label, left = QTime(1, 0)]() mutable {
            left = left.addSecs(-1);
            const QString clock = left.toString(QStringLiteral("hh:mm:ss"));
            label.setText(clock);
            label.setWindowTitle(QStringLiteral("Corvala  ::  01:00:00: | ") + clock);
        });
        tick->start(1000);
    }
    label.show();
    return QApplication::exec();
}
