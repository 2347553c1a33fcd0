// A typed time: whatever is typed, a reading is a time within the longest count, or a refusal with its reason.
#include "countdown/countchange.h"
#include "countdown/timereader.h"
#include "fuzzcheck.h"

#include <QTimeZone>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const QDateTime now(QDate(2026, 12, 14), QTime(14, 0), QTimeZone::utc());
    const TimeReader::Reading reading = TimeReader::read(
        text, now, {QStringLiteral("mezzogiorno"), QStringLiteral("mezzanotte"), QStringLiteral("domani")});
    using Kind = TimeReader::Reading::Kind;
    switch (reading.kind) {
    case Kind::Duration:
    case Kind::ClockTime:
        check(reading.seconds >= 1 && reading.seconds <= CountChange::LongestCount);
        break;
    case Kind::Change:
        check(reading.seconds != 0 && std::abs(reading.seconds) <= CountChange::LongestCount);
        break;
    case Kind::Refused:
        check(reading.error != TimeReader::Reading::Error::None);
        break;
    }
    return 0;
}
