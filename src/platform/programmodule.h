#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

/// Where the program looks for one of its modules: beside itself (the build tree) and in its installed library
/// folder.
QStringList programModulePlaces(const QString& fileName);

/// The entry of the first of the module files that loads and has it; nullptr when none does. A module is never
/// unloaded: what it made must keep its code while it lives.
QFunctionPointer resolveModuleEntry(const QStringList& modules, const char* entry);
