#pragma once

#include "platform/soundbackend.h"

#include <QString>
#include <QStringList>

/// The sound module's entry point, which makes a backend the caller owns.
using MakeSoundBackendEntry = SoundBackend* (*)(const SoundStatusUpdate& statusUpdate);
inline constexpr char SoundModuleEntry[] = "corvala_make_sound_backend";

/// Where the program looks for the sound module: beside itself (the build tree) and in its installed library folder.
QStringList soundModulePlaces();

/// A backend from the first of the module files that loads; nullptr when none does.
std::unique_ptr<SoundBackend> loadSoundBackend(const QStringList& modules, const SoundStatusUpdate& statusUpdate);
