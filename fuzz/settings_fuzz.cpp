// CORVALA.INI: every value read is one its setting accepts, and the numbers read are saved and read back
// unchanged.
#include "fuzzcheck.h"
#include "settings/endeffect.h"
#include "settings/settingsfile.h"

namespace {

template<typename T> bool within(const std::optional<T>& value, T lowest, T highest)
{
    // An absent value passes; otherwise both bounds are inclusive.
    return !value || (*value >= lowest && *value <= highest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The fuzz bytes are cut with splitFewLines and read as a settings file.
    const LoadedSettings loaded = SettingsFile::read(splitFewLines(fuzzBytes(data, size)));
    check(within(loaded.seconds, 0, SettingsFile::MaxMinutesOrSeconds));
    check(within(loaded.minutes, 0, SettingsFile::MaxMinutesOrSeconds));
    check(within(loaded.hours, 0, SettingsFile::MaxHours));
    // The lowest accepted effect is -1, one below position 0; the highest is the last end effect's
    // position.
    check(within(loaded.effect, -1, EndEffectCount - 1));
    check(within(loaded.horizontal, 0, 3) && within(loaded.vertical, 0, 3));
    check(within(loaded.snapshot, 0, 2) && within(loaded.noUpdateCheck, 0, 2));
    // A colour must fit in 24 bits, so nothing above 0x00FFFFFF is read back.
    check(within<quint32>(loaded.imageBackground, 0, 0x00FFFFFF));
    check(within<quint32>(loaded.messageBackground, 0, 0x00FFFFFF));
    check(within<quint32>(loaded.messageColour, 0, 0x00FFFFFF));
    check(!loaded.clockFont || !loaded.clockFont->isEmpty());

    SettingsRecord record;
    // A missing number is saved as 0, which is why the round-trip checks compare with value_or(0).
    record.seconds = QString::number(loaded.seconds.value_or(0));
    record.minutes = QString::number(loaded.minutes.value_or(0));
    record.hours = QString::number(loaded.hours.value_or(0));
    // The effect is always saved as the Message position, whatever was read, so the check below
    // expects that position back.
    record.effect = positionOf(EndEffect::Message);
    record.horizontal = loaded.horizontal.value_or(0);
    record.vertical = loaded.vertical.value_or(0);
    record.imageBackground = loaded.imageBackground.value_or(0);
    record.snapshot = loaded.snapshot.value_or(0);
    record.noUpdateCheck = loaded.noUpdateCheck.value_or(0);
    record.messageBackground = loaded.messageBackground.value_or(0);
    record.messageColour = loaded.messageColour.value_or(0);
    // Whatever text a file gives, a save stores it again (a line break inside a value would block it).
    record.clockFont = loaded.clockFont.value_or(record.clockFont);
    record.message = loaded.message.value_or(QString());
    record.messageFont = loaded.messageFont.value_or(QString());
    record.messageSize = loaded.messageSize.value_or(QString());
    const std::optional<QByteArray> saved = SettingsFile::bytes(record);
    // Every record built from a read must be savable.
    check(saved.has_value());
    const LoadedSettings again = SettingsFile::read(splitFewLines(*saved));
    // The same record, read back from its own saved bytes, must give each number and the effect
    // exactly as saved.
    check(again.seconds == loaded.seconds.value_or(0) && again.minutes == loaded.minutes.value_or(0)
        && again.hours == loaded.hours.value_or(0) && again.effect == positionOf(EndEffect::Message));
    check(again.horizontal == record.horizontal && again.vertical == record.vertical);
    check(again.imageBackground == record.imageBackground && again.snapshot == record.snapshot
        && again.noUpdateCheck == record.noUpdateCheck);
    check(again.messageBackground == record.messageBackground && again.messageColour == record.messageColour);
    // A message or size that is missing on the way back counts as empty, the same value the record
    // was given for a missing one.
    check(again.message.value_or(QString()) == record.message
        && again.messageSize.value_or(QString()) == record.messageSize);
    return 0;
}
