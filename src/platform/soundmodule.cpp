// The sound module: Qt Multimedia's player, loaded by the program on the first open (see linuxsoundmodule.cpp).
#include "platform/soundmodule.h"
#include "platform/qtsoundbackend.h"

extern "C" Q_DECL_EXPORT SoundBackend* corvala_make_sound_backend(const SoundStatusUpdate& statusUpdate)
{
    return new QtSoundBackend(statusUpdate);
}
