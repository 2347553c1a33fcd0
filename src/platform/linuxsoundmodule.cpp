/*
 * Finds the sound module among the program's module places and asks its entry point for a backend.
 */
#include "platform/programmodule.h"
#include "platform/soundmodule.h"

QStringList soundModulePlaces()
{
    return programModulePlaces(QStringLiteral(CORVALA_SOUND_MODULE));
}

std::unique_ptr<SoundBackend> loadSoundBackend(const QStringList& modules, const SoundStatusUpdate& statusUpdate)
{
    // A missing module or entry point gives a null backend rather than an error.
    const auto make = reinterpret_cast<MakeSoundBackendEntry>(resolveModuleEntry(modules, SoundModuleEntry));
    return make ? std::unique_ptr<SoundBackend>(make(statusUpdate)) : nullptr;
}

std::unique_ptr<SoundBackend> makeSoundBackend(SoundStatusUpdate statusUpdate)
{
    return loadSoundBackend(soundModulePlaces(), statusUpdate);
}
