// The floor that the start-up benchmark compares the program with: a Qt Widgets program that shows one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Corvala"));
    label.show();
    return QApplication::exec();
}
