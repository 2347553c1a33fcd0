#include "commandrunner.h"

#include <QProcess>

CommandResult QtCommandRunner::run(const QString& program, const QStringList& arguments)
{
    auto* process = new QProcess;
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    // A program that cannot start says so at once; the bound only guards a machine under heavy load.
    if (!process->waitForStarted(10000)) {
        delete process;
        return {};
    }
    if (!process->waitForFinished(m_wait)) {
        // Deleting a QProcess kills its program; this one is let run and frees itself when it ends.
        process->closeReadChannel(QProcess::StandardOutput);
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return {true, {}};
    }
    CommandResult result;
    result.succeeded = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    result.output = QString::fromLocal8Bit(process->readAllStandardOutput());
    delete process;
    return result;
}
