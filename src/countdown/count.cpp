/*
 * Holds one count and runs it on a one-second timer: start writes the three fields and switches
 * the tick on, and each tick emits ticked and then takes a second off the fields. The fields
 * borrow from minutes and hours themselves and call finish when nothing is left, so the end comes
 * from a write of the seconds. Once the first tick has run, the fields lag the clock by one
 * second, and remaining and waited undo that lag through m_clockShowsCount. A wait for another
 * program can make the tick count up instead, so stopWaiting has to run before any step that
 * should count down.
 */
#include "countdown/count.h"

#include "countdown/clocktext.h"
#include "platform/timer.h"

#include <algorithm>

// The fields' end handler is finish, so a count ends when a write of the seconds finds nothing
// left to borrow, not through any check in step.
Count::Count(std::unique_ptr<Timer> tick, const SettingsRecord& startedWith)
    : m_tick(std::move(tick))
    , m_startedWith(startedWith)
    , m_fields([this] { finish(); })
{
    connect(m_tick.get(), &Timer::timeout, this, &Count::step);
    connect(m_tick.get(), &Timer::enabledChanged, this, &Count::tickingChanged);
}

Count::~Count() = default;

void Count::applyOptions(const SettingsRecord& values)
{
    SettingsRecord options = values;
    // Only the duration survives from the count already started; the effect, the password and
    // every other option come from values.
    options.hours = m_startedWith.hours;
    options.minutes = m_startedWith.minutes;
    options.seconds = m_startedWith.seconds;
    m_startedWith = options;
    emit effectChanged();
}

void Count::setEffect(std::optional<EndEffect> effect)
{
    m_startedWith.effect = positionOf(effect);
    emit effectChanged();
}

void Count::forgetPassword()
{
    m_startedWith.passwordOn = false;
    m_startedWith.password.clear();
}

QString Count::durationClock() const
{
    return ClockText::clock(m_startedWith.hours, m_startedWith.minutes, m_startedWith.seconds);
}

Count::State Count::state() const
{
    if (isTicking())
        return State::Counting;
    return inProgress() ? State::Paused : State::Idle;
}

bool Count::inProgress() const
{
    // An ended count leaves the seconds below zero; one never started leaves them empty.
    bool ok = false;
    // The borrow stops without rewriting the seconds once hours and minutes are spent, which is
    // what leaves an ended count at "-1".
    const int seconds = m_fields.secondi().toInt(&ok);
    return ok && seconds >= 0;
}

bool Count::isTicking() const
{
    return m_tick->isEnabled();
}

QString Count::fieldsClock() const
{
    return ClockText::clock(m_fields.ore(), m_fields.minuti(), m_fields.secondi());
}

bool Count::start(const SettingsRecord& values, bool byCommand, const QString& name)
{
    // Only three empty fields mean no duration; a single "0" still starts a count, which ends at
    // its first tick.
    if (values.hours.isEmpty() && values.minutes.isEmpty() && values.seconds.isEmpty())
        return false;
    const auto orZero = [](const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; };
    m_startedWith = values;
    m_byCommand = byCommand;
    m_name = name;
    m_ended = false;
    // The wait is dropped before the fields are written, so a count up left over from the previous
    // count cannot make this one climb.
    stopWaiting();
    m_clockShowsCount = false;
    m_fields.setOre(orZero(values.hours));
    m_fields.setMinuti(orZero(values.minutes));
    m_fields.setSecondi(orZero(values.seconds));
    // The first tick shows the values exactly as written, because m_clockShowsCount is still false
    // and step emits ticked before it takes a second off.
    m_tick->setEnabled(true);
    emit started();
    return true;
}

void Count::pause()
{
    if (!isTicking())
        return;
    m_tick->setEnabled(false);
    emit pausedChanged(true);
}

void Count::resume()
{
    if (isTicking() || !inProgress())
        return;
    m_tick->setEnabled(true);
    emit pausedChanged(false);
}

void Count::hold()
{
    // No pausedChanged is emitted, so the windows hear of no pause, although state() reads Paused
    // while the count is held.
    m_tick->setEnabled(false);
}

void Count::release()
{
    if (inProgress())
        m_tick->setEnabled(true);
}

void Count::releaseAfterUnlock()
{
    const auto number = [](const QString& field) { return field.trimmed().toInt(); };
    // Example: fields "0", "0", "0" after a tick that showed 0:00:01 leave no time, so the tick
    // stays off rather than showing 0 and ending.
    const bool timeLeft
        = number(m_fields.ore()) >= 1 || number(m_fields.minuti()) >= 1 || number(m_fields.secondi()) >= 1;
    m_tick->setEnabled(inProgress() && timeLeft);
}

CountChange::Adjusted Count::addTime(long long seconds)
{
    // Example: the clock shows 90 (fields 89); adding 60 gives 150, which is written so
    // remainingChanged shows 150, and then 149 is written so the next tick shows 149 and the
    // one-second lag holds.
    const CountChange::Adjusted adjusted = CountChange::adjust(remaining(), seconds);
    m_fields.setRemainingSeconds(adjusted.seconds);
    emit remainingChanged();
    m_fields.setRemainingSeconds(adjusted.seconds - 1);
    m_clockShowsCount = true;
    return adjusted;
}

void Count::end()
{
    // The wait is dropped first so that step takes the count-down path; from zero the seconds go
    // to "-1", the borrow finds nothing, and finish runs.
    stopWaiting();
    m_fields.setRemainingSeconds(0);
    step();
}

void Count::cancel()
{
    m_tick->setEnabled(false);
    stopWaiting();
    // Empty fields make inProgress false, so state reads Idle and resume and release leave the
    // tick off.
    m_fields.clear();
    m_clockShowsCount = false;
    emit cancelled();
}

void Count::startWaiting(const QString& waitingFor, bool countUp)
{
    m_waitingFor = waitingFor;
    m_countsUp = countUp;
    // Zero fields make the first tick show 0:00:00, and each later tick adds a second.
    if (countUp)
        m_fields.setRemainingSeconds(0);
}

void Count::stopWaiting()
{
    // The early return keeps waitEnded to one emission per wait.
    if (m_waitingFor.isEmpty())
        return;
    m_waitingFor.clear();
    m_countsUp = false;
    emit waitEnded();
}

void Count::step()
{
    emit ticked();
    m_clockShowsCount = true;
    if (m_countsUp) {
        // The count up stops rising at LongestCount, so the clock never shows more than 99:59:59.
        m_fields.setRemainingSeconds(std::min(m_fields.remainingSeconds() + 1, CountChange::LongestCount));
        return;
    }
    m_fields.decrementSeconds();
}

void Count::finish()
{
    m_tick->setEnabled(false);
    m_ended = true;
    stopWaiting();
    emit ended();
}

std::optional<int> startRefusal(const SettingsRecord& values)
{
    // The results are language lines of the warning, and the checks run in this order, so a
    // missing password is reported before a missing picture or program.
    const std::optional<EndEffect> effect = endEffectAt(values.effect);
    if (values.passwordOn && values.password.isEmpty())
        return 58;
    // The settings file keeps a blank in place of a picture never chosen.
    if (effect == EndEffect::Picture && values.imagePath.trimmed().isEmpty())
        return 185;
    if (effect == EndEffect::Program && values.programToRun.isEmpty())
        return 64;
    return std::nullopt;
}
