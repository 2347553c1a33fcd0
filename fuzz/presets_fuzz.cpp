// PRESETS.INI: every preset read can be started as written, and the presets read are written and read back the same.
#include "fuzzcheck.h"
#include "settings/endeffect.h"
#include "settings/presetsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The fuzz bytes are cut into text lines and read as a presets file.
    const PresetsFile::Loaded loaded = PresetsFile::read(splitTextLines(fuzzBytes(data, size)));
    check(loaded.presets.size() <= PresetsFile::MaxPresets);
    for (const Preset& preset : loaded.presets) {
        // An empty name passes only when its preset records the line it came from.
        check(PresetsFile::isValidName(preset.name) || (preset.name.isEmpty() && preset.nameLine > 0));
        // Each preset has exactly one of a positive length in seconds or a fixed time `at`.
        check((preset.seconds > 0) != preset.at.has_value());
        check(endEffectAt(preset.options.effect).has_value());
    }
    // Round trip: the presets read are written back to lines, and reading those must report no
    // damage and give the same count, names, lengths, times and end effects.
    const PresetsFile::Loaded again = PresetsFile::read(PresetsFile::lines(loaded.presets));
    check(!again.damaged && again.presets.size() == loaded.presets.size());
    for (qsizetype n = 0; n < loaded.presets.size(); ++n) {
        check(again.presets[n].name == loaded.presets[n].name && again.presets[n].seconds == loaded.presets[n].seconds
            && again.presets[n].at == loaded.presets[n].at
            && again.presets[n].options.effect == loaded.presets[n].options.effect);
    }
    return 0;
}
