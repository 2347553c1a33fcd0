#include "app/applicationidentity.h"
#include "app/clockfont.h"
#include "app/commandline.h"
#include "app/countchannel.h"
#include "app/fixedpalette.h"
#include "app/program.h"
#include "app/programfolder.h"
#include "app/startform.h"
#include "i18n/messagetext.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

constexpr int FolderUnusableLine = 255;

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Help, version and usage errors print and end without a display and without any window.
int answerOnTerminal(int argc, char* argv[], const CommandLine& commandLine, CommandLine::Action action)
{
    QCoreApplication app(argc, argv);
    switch (action) {
    case CommandLine::Action::ShowHelp:
        print(stdout, commandLine.helpText());
        return 0;
    case CommandLine::Action::ShowVersion:
        print(stdout, QStringLiteral("Corvala " CORVALA_VERSION "\n"));
        return 0;
    default:
        print(stderr, commandLine.errorText() + QLatin1Char('\n') + commandLine.helpText());
        return CommandLine::UsageError;
    }
}

void print(const CountClient::Result& result)
{
    if (!result.line.isEmpty())
        print(result.exitStatus == CountClient::Refused ? stderr : stdout, result.line + QLatin1Char('\n'));
}

// The status is read from the running program, or is idle when none runs; it needs no display.
int answerStatus(int argc, char* argv[], const CountCommand& status)
{
    QCoreApplication app(argc, argv);
    const CountClient::Result result = CountChannel::programRuns()
        ? CountChannel::send(status, [](const QString&) { return QList<qint64>(); })
        : CountClient::idle();
    print(result);
    return result.exitStatus;
}

ProgramFolder::Places placesOf(const CommandLine& commandLine)
{
    const QDir executable(QCoreApplication::applicationDirPath());
    return {commandLine.folder(), QDir::currentPath(), ProgramFolder::perUserFolder(),
        QDir::cleanPath(executable.filePath(QStringLiteral(CORVALA_TEMPLATE_FROM_BINARY))), executable.path()};
}

} // namespace

int main(int argc, char* argv[])
{
    CommandLine commandLine;
    const CommandLine::Action action = commandLine.parse(argumentsOf(argc, argv));
    if (action != CommandLine::Action::Run)
        return answerOnTerminal(argc, argv, commandLine, action);
    const std::optional<CountCommand>& command = commandLine.countCommand();
    if (command && command->kind == CountCommand::Kind::Status)
        return answerStatus(argc, argv, *command);

    // Qt's ffmpeg media backend crashes on machines without a sound device; GStreamer copes.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    identifyApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    useLightPalette();

    Facilities facilities = Facilities::real();
    // One program per user takes commands: one that already runs carries this one out.
    if (command && CountChannel::programRuns()) {
        ProcessWatch& processes = *facilities.processWatch;
        const CountClient::Result result = CountChannel::send(
            *command, [&processes](const QString& name) { return processes.processesNamed(name); });
        print(result);
        return result.exitStatus;
    }
    const ProgramFolder::Resolved folder = ProgramFolder::resolve(placesOf(commandLine));
    if (!folder.usable) {
        // No language driver can be read yet: the built-in English line names the folder.
        const QString text
            = englishLine(FolderUnusableLine) + QStringLiteral("\n\n") + QDir::toNativeSeparators(folder.folder);
        print(stderr, text + QLatin1Char('\n'));
        facilities.dialogs->critical(text);
        return Program::FatalExitStatus;
    }
    loadClockFont();

    Program program(std::move(facilities), folder.folder);
    if (command)
        program.setCommandAfterStartUp(*command);
    StartForm(program).Form_Load();
    // A fatal error during start-up ends the program before the event loop runs.
    if (program.hasEnded())
        return program.exitStatus();
    const std::unique_ptr<QObject> channel = CountChannel::offer(program.countCommands());
    return QApplication::exec();
}
