/*
 * Builds client results that need no running program: the idle status line, and the resolution of
 * a process argument to one process ID, with a reason when that fails.
 */
#include "app/countresult.h"

#include "app/countcommands.h"

using namespace Qt::StringLiterals;

namespace CountClient {

Result idle()
{
    return {NoCount, CountCommands::statusLine(u"idle"_s, 0, QString()).trimmed()};
}

std::optional<qint64> processId(const QString& process, const ProcessesNamed& processesNamed, QString& error)
{
    const QList<qint64> found = CountCommandLine::processesMeant(process, processesNamed);
    // No match and several matches both fail, each with its own reason.
    if (found.size() == 1)
        return found.first();
    error = found.isEmpty() ? u"No running program is called %1."_s.arg(process)
                            : u"More than one running program is called %1: give its process ID."_s.arg(process);
    return std::nullopt;
}

} // namespace CountClient
