#include "app/commandline.h"

using namespace Qt::StringLiterals;

CommandLine::CommandLine()
    : m_folder(u"folder"_s, u"Use DIR as the program folder."_s, u"DIR"_s)
    , m_help({u"h"_s, u"help"_s}, u"Show this help and exit."_s)
    , m_version({u"v"_s, u"version"_s}, u"Show the version and exit."_s)
{
    m_parser.setApplicationDescription(u"Corvala, a countdown timer."_s);
    m_parser.addOption(m_folder);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    CountCommandLine::addOptions(m_parser);
}

CommandLine::Action CommandLine::parse(const QStringList& arguments)
{
    m_error.clear();
    m_countCommand.reset();
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return Action::Fail;
    }
    // The parser keeps the last of a repeated option; a script that gives two means one of them by mistake.
    const QStringList given = m_parser.optionNames();
    for (const QString& name : given) {
        if (given.count(name) > 1) {
            m_error = u"The option %1%2 is given more than once."_s.arg(name.size() == 1 ? u"-"_s : u"--"_s, name);
            return Action::Fail;
        }
    }
    if (m_parser.isSet(m_help))
        return Action::ShowHelp;
    if (m_parser.isSet(m_version))
        return Action::ShowVersion;
    // Nothing takes plain arguments: a stray one is more likely a mistyped option than something to ignore.
    if (!m_parser.positionalArguments().isEmpty()) {
        m_error = u"Unexpected argument '%1'."_s.arg(m_parser.positionalArguments().constFirst());
        return Action::Fail;
    }
    if (m_parser.isSet(m_folder) && m_parser.value(m_folder).isEmpty()) {
        m_error = u"The option --folder needs a folder."_s;
        return Action::Fail;
    }
    CountCommandLine::Reading count = CountCommandLine::read(m_parser);
    if (!count.error.isEmpty()) {
        m_error = count.error;
        return Action::Fail;
    }
    m_countCommand = count.command;
    return Action::Run;
}

QString CommandLine::folder() const
{
    return m_parser.value(m_folder);
}
