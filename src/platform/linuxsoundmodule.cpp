#include "platform/soundmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QStringList soundModulePlaces()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(CORVALA_SOUND_MODULE);
    return {programDir.filePath(name),
        QDir(programDir.filePath(QStringLiteral(CORVALA_CONTROLS_FROM_BINARY))).filePath(name)};
}

std::unique_ptr<SoundBackend> loadSoundBackend(const QStringList& modules, const SoundStatusUpdate& statusUpdate)
{
    for (const QString& path : modules) {
        // Never unloaded: the backend's code must stay while it lives, and a module is loaded once.
        QLibrary module(path);
        if (!module.load())
            continue;
        if (const auto make = reinterpret_cast<MakeSoundBackendEntry>(module.resolve(SoundModuleEntry)))
            return std::unique_ptr<SoundBackend>(make(statusUpdate));
    }
    return nullptr;
}

std::unique_ptr<SoundBackend> makeSoundBackend(SoundStatusUpdate statusUpdate)
{
    return loadSoundBackend(soundModulePlaces(), statusUpdate);
}
