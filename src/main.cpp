#include "app/applicationidentity.h"
#include "app/clockfont.h"
#include "app/commandline.h"
#include "app/countchannel.h"
#include "app/fixedpalette.h"
#include "app/program.h"
#include "app/programfolder.h"
#include "app/startform.h"
#include "i18n/messagetext.h"
#include "platform/dialogs.h"
#include "platform/processwatch.h"
#include "platform/systemfacilities.h"
#include "settings/presets.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int FolderUnusableLine = 255;
constexpr int FolderSharedLine = 256;
constexpr int NoSuchPresetLine = 327;
constexpr int NoCountLine = 296;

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

/// Carries out command in the Corvala that runs for the user.
int handOver(const CountCommand& command)
{
    const std::unique_ptr<ProcessWatch> processes = systemProcessWatch();
    const CountClient::Result result
        = CountChannel::send(command, [&processes](const QString& name) { return processes->processesNamed(name); });
    print(result);
    return result.exitStatus;
}

/// A command that needs a count, when no Corvala runs: the status is idle, the others have nothing to change.
int answerWithoutProgram(const CountCommand& command)
{
    const CountClient::Result result = command.kind == CountCommand::Kind::Status
        ? CountClient::idle()
        : CountClient::Result {CountClient::Refused, englishLine(NoCountLine)};
    print(result);
    return result.exitStatus;
}

// Qt ends a program whose windows have no display with a fatal message, an abort. Corvala says why and fails.
QtMessageHandler qtMessages = nullptr;
void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (qtMessages)
            qtMessages(type, context, message);
        else
            print(stderr, qFormatLogMessage(type, context, message) + u'\n');
        return;
    }
    print(stderr, u"Corvala needs a display to show its windows and could not open one:\n"_s + message + u'\n');
    std::fflush(stderr);
    std::_Exit(1);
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

    // One program per user takes commands. A command reaches it, and the name is taken, before anything needs a
    // display, so that scripts steer the count from anywhere.
    CountChannel::Claim claim;
    {
        QCoreApplication app(argc, argv);
        if (command && !command->startsCount())
            return CountChannel::programRuns() ? handOver(*command) : answerWithoutProgram(*command);
        claim = CountChannel::claim();
        if (command && claim.heldByAnother)
            return handOver(*command);
    }

    // Qt's ffmpeg media backend crashes on machines without a sound device; GStreamer copes.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qtMessages = qInstallMessageHandler(endWithoutDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    identifyApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    useLightPalette();

    Facilities facilities = Facilities::real();
    const ProgramFolder::Resolved folder = ProgramFolder::resolve(placesOf(commandLine));
    if (!folder.usable) {
        // No language driver can be read yet: the built-in English line names the folder.
        const QString text = englishLine(folder.othersMayWrite ? FolderSharedLine : FolderUnusableLine)
            + QStringLiteral("\n\n") + QDir::toNativeSeparators(folder.folder);
        print(stderr, text + QLatin1Char('\n'));
        facilities.dialogs->critical(text);
        return Program::FatalExitStatus;
    }
    loadClockFont();

    Program program(std::move(facilities), folder.folder);
    // A preset that is not there is told now, while the script still waits for the answer.
    if (command && command->kind == CountCommand::Kind::StartPreset && !program.presets().find(command->preset)) {
        print(stderr, messageText(program.texts(), NoSuchPresetLine).arg(command->preset) + QLatin1Char('\n'));
        return Program::FatalExitStatus;
    }
    if (command)
        program.keepCommandForAfterStartUp(*command);
    StartForm(program).Form_Load();
    // A fatal error during start-up ends the program before the event loop runs.
    if (program.hasEnded())
        return program.exitStatus();
    // Without the name (another plain start holds it, or there is no channel) the program runs but takes no commands.
    const std::unique_ptr<QObject> channel = claim.name ? claim.name->offer(program.countCommands()) : nullptr;
    return QApplication::exec();
}
