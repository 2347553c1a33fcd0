/*
 * Finds and loads the program's own modules: programModulePlaces gives the candidate paths, and
 * resolveModuleEntry tries them in order until one loads and exports the entry.
 */
#include "programmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QStringList programModulePlaces(const QString& fileName)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(fileName),
        QDir(programDir.filePath(QStringLiteral(CORVALA_CONTROLS_FROM_BINARY))).filePath(fileName)};
}

QFunctionPointer resolveModuleEntry(const QStringList& modules, const char* entry)
{
    for (const QString& path : modules) {
        QLibrary module(path);
        if (!module.load())
            continue;
        if (const QFunctionPointer found = module.resolve(entry))
            return found;
    }
    return nullptr;
}
