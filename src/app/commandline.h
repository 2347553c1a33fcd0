#pragma once

#include "app/countcommand.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

/// The program's command-line options. Parsing needs no application object and no display, so that
/// --help and --version answer on any terminal without opening a window.
class CommandLine
{
public:
    enum class Action
    {
        Run,
        ShowHelp,
        ShowVersion,
        Fail
    };

    CommandLine();

    /// Reads the arguments, the first being the program's name.
    Action parse(const QStringList& arguments);

    /// The folder given with --folder, or "" when none was given.
    QString folder() const;
    /// The count command to carry out, if the command line gives one.
    const std::optional<CountCommand>& countCommand() const { return m_countCommand; }
    /// What went wrong when parse() answered Fail.
    const QString& errorText() const { return m_error; }
    /// The usage and the options; needs a QCoreApplication (for the program's name).
    QString helpText() const { return m_parser.helpText(); }

    /// The exit status for each outcome that ends the program at once.
    static constexpr int UsageError = 2;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_folder;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    std::optional<CountCommand> m_countCommand;
    QString m_error;
};
