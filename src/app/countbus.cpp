/*
 * Publishes the count commands as an object on the session bus. Each incoming method call checks
 * its arguments, hands them to CountCommands and turns a refused or denied answer into a bus error
 * reply. The read-only properties read straight from CountCommands. Every change or tick of the
 * count makes announceChanges compare a snapshot of State, Remaining, Effect and Locked with the
 * last one sent, then emit the standard PropertiesChanged signal for the differences. Remaining is
 * announced at most once a second, and a single-shot timer catches up on a held-back value.
 * Nothing is announced until publish() has succeeded.
 */
#include "app/countbus.h"

#include "actions/effectwords.h"
#include "countbusadaptor.h"
#include "countdown/countchange.h"
#include "platform/processwatch.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

const QString CountBus::Service = u"org.example.corvala"_s;
const QString CountBus::Path = u"/org/example/corvala"_s;
const QString CountBus::Interface = u"org.example.corvala"_s;
// Used as the error name for every failed answer except a locked program, which gets AccessDenied
// instead.
const QString CountBus::Refused = u"org.example.corvala.Error.Refused"_s;

namespace {

// A named constant because announceChanges treats this one property differently from the others.
const QString RemainingProperty = u"Remaining"_s;

} // namespace

CountBus::CountBus(CountCommands& commands)
    : m_commands(commands)
{
    // The adaptor is created with this object as its parent, so it lives as long as this object
    // does; it relays bus calls to the public slots.
    new CountBusAdaptor(this);
    m_remainingLater.setSingleShot(true);
    connect(&m_remainingLater, &QTimer::timeout, this, &CountBus::announceChanges);
    // Changes from commands, ticks and ticking changes all lead to the same comparison, which
    // decides what is actually new.
    connect(&m_commands, &CountCommands::changed, this, &CountBus::announceChanges);
    connect(
        &m_commands, &CountCommands::finished, this, [this](int index) { emit Finished(EffectWords::word(index)); });
}

CountBus::~CountBus()
{
    // There is nothing to withdraw when publish() failed or was never called.
    if (!m_connection)
        return;
    m_connection->unregisterObject(Path);
    m_connection->unregisterService(Service);
}

bool CountBus::publish(QDBusConnection connection)
{
    // The object is registered before the name is claimed, so a client that sees the name can
    // already call it.
    if (!connection.isConnected() || !connection.registerObject(Path, this))
        return false;
    if (!connection.registerService(Service)) {
        // Withdraws the object when the name cannot be had, so no half-published state stays
        // behind.
        connection.unregisterObject(Path);
        return false;
    }
    m_connection = connection;
    // The state at publishing counts as already announced, so the first signal carries only later
    // differences.
    m_announced = properties();
    m_sinceRemaining.start();
    return true;
}

QString CountBus::state() const
{
    return CountCommands::stateWord(m_commands.state());
}

uint CountBus::remaining() const
{
    return static_cast<uint>(m_commands.remaining());
}

QString CountBus::effect() const
{
    return EffectWords::word(m_commands.effect());
}

bool CountBus::locked() const
{
    return m_commands.locked();
}

QStringList CountBus::presets() const
{
    return m_commands.presetNames();
}

void CountBus::StartText(const QString& text)
{
    answer(m_commands.startText(text));
}

void CountBus::StartPreset(const QString& name)
{
    answer(m_commands.startPreset(name));
}

void CountBus::Start(uint duration, const QString& effect)
{
    std::optional<int> index;
    // On a wrong name, effectNamed has already sent the error reply, so the call just ends.
    if (!effectNamed(effect, index))
        return;
    // Zero is rejected here; the upper bound is CountChange::LongestCount.
    if (duration == 0 || duration > CountChange::LongestCount) {
        sendErrorReply(
            QDBusError::InvalidArgs, u"The duration must be 1 to %1 seconds."_s.arg(CountChange::LongestCount));
        return;
    }
    answer(m_commands.start(duration, index));
}

void CountBus::StartAt(const QString& time, const QString& effect)
{
    std::optional<int> index;
    if (!effectNamed(effect, index))
        return;
    const std::optional<QTime> at = CountChange::parseClockTime(time);
    if (!at) {
        sendErrorReply(QDBusError::InvalidArgs, u"\"%1\" is no clock time HH:MM or HH:MM:SS."_s.arg(time));
        return;
    }
    answer(m_commands.startAt(*at, index));
}

void CountBus::WaitForExit(qlonglong pid, uint duration, const QString& effect)
{
    std::optional<int> index;
    if (!effectNamed(effect, index))
        return;
    // Unlike Start, a duration of 0 is allowed here and means the wait has no longest time.
    if (pid <= 0 || pid > ProcessWatch::LargestId || duration > CountChange::LongestCount) {
        sendErrorReply(QDBusError::InvalidArgs,
            u"The process ID must be 1 to %1 and the duration 0 to %2 seconds."_s.arg(ProcessWatch::LargestId)
                .arg(CountChange::LongestCount));
        return;
    }
    // The ID goes on as text because waitForExit takes either an ID or a program name; an
    // all-digit text is read back as an ID.
    answer(m_commands.waitForExit(QString::number(pid), duration, index));
}

uint CountBus::AddTime(int seconds, bool& clamped)
{
    const CountCommands::Answer done = m_commands.addTime(seconds);
    // A clamped change comes back as Done with a reason, which is the only way a successful answer
    // carries text; a refusal therefore never reports clamped.
    clamped = done.done() && !done.reason.isEmpty();
    answer(done);
    // Returns the remaining time even after a refusal, when it is simply the unchanged value.
    return remaining();
}

void CountBus::Pause()
{
    answer(m_commands.pause());
}

void CountBus::Resume()
{
    answer(m_commands.resume());
}

void CountBus::Restart()
{
    answer(m_commands.restart());
}

bool CountBus::answer(const CountCommands::Answer& answer)
{
    if (answer.done())
        return true;
    // When the method is called directly rather than over the bus, no reply is sent and only the
    // returned bool reports the failure.
    if (calledFromDBus()) {
        if (answer.outcome == CountCommands::Answer::Outcome::Denied)
            sendErrorReply(QDBusError::AccessDenied, answer.reason);
        else
            sendErrorReply(Refused, answer.reason);
    }
    return false;
}

bool CountBus::effectNamed(const QString& word, std::optional<int>& effect)
{
    // An empty word leaves effect empty and succeeds, so the count keeps the effect in the
    // settings.
    if (word.isEmpty())
        return true;
    effect = EffectWords::index(word);
    if (!effect && calledFromDBus())
        sendErrorReply(
            QDBusError::InvalidArgs, u"\"%1\" is no end effect (%2; or 1 to 10)."_s.arg(word, EffectWords::all()));
    return effect.has_value();
}

QVariantMap CountBus::properties() const
{
    // Presets is not part of this snapshot, so changes to it are never announced.
    return {{u"State"_s, state()}, {RemainingProperty, remaining()}, {u"Effect"_s, effect()}, {u"Locked"_s, locked()}};
}

void CountBus::announceChanges()
{
    if (!m_connection)
        return;
    const QVariantMap now = properties();
    QVariantMap changed;
    for (auto property = now.cbegin(); property != now.cend(); ++property) {
        if (m_announced.value(property.key()) == property.value())
            continue;
        // Example: Remaining changes 400 ms after its last announcement, so the timer is set for
        // 600 ms and the other changed properties still go out now. When the timer fires, the
        // elapsed time is at least 1000 ms and Remaining passes.
        if (property.key() == RemainingProperty && m_sinceRemaining.elapsed() < 1000) {
            if (!m_remainingLater.isActive())
                m_remainingLater.start(static_cast<int>(1000 - m_sinceRemaining.elapsed()));
            continue;
        }
        changed.insert(property.key(), property.value());
    }
    if (changed.isEmpty())
        return;
    // Restarts the one-second window only when Remaining actually went out.
    if (changed.contains(RemainingProperty))
        m_sinceRemaining.restart();
    // Only what was sent is recorded, so a held-back Remaining still differs on the timer's call
    // and is picked up then.
    for (auto property = changed.cbegin(); property != changed.cend(); ++property)
        m_announced.insert(property.key(), property.value());
    QDBusMessage signal
        = QDBusMessage::createSignal(Path, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s);
    // The signal's arguments are the interface, the map of changed values and an empty list of
    // invalidated properties.
    signal << Interface << changed << QStringList();
    m_connection->send(signal);
}
