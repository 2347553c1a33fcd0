/*
 * Carries out the count commands against the program's Count, process watch, settings and presets.
 * They come from the bus, the socket, the command line and notification buttons. Each command
 * answers Done, Refused or Denied, with a reason line from the language table. The commands that
 * change the count answer Denied while the program is locked. The starting commands meet in
 * startCount, which puts the duration into a copy of the settings, starts the count, shows the
 * lock when the settings ask for it and attaches any process wait. The readers of state, remaining
 * time and effect summarise Count for the bus and for status lines. changed is emitted after each
 * successful change and on every tick.
 */
#include "app/countcommands.h"

#include "actions/effectwords.h"
#include "app/program.h"
#include "app/splash.h"
#include "countdown/clocktext.h"
#include "countdown/count.h"
#include "countdown/countchange.h"
#include "countdown/countnotices.h"
#include "countdown/timereader.h"
#include "i18n/language.h"
#include "i18n/messagetext.h"
#include "platform/notifications.h"
#include "platform/processwatch.h"
#include "settings/config.h"
#include "settings/extraoptions.h"
#include "settings/presets.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// Language lines of what the commands answer.
constexpr int Locked = 290;
constexpr int NoSuchProcess = 291;
constexpr int NoSuchProgram = 292;
constexpr int ProgramNotUnique = 293;
constexpr int NoCount = 294;
constexpr int NotPaused = 295;
constexpr int NotRunning = 296;
constexpr int KeptWithinBounds = 297;
constexpr int TooFarAway = 298;
constexpr int WaitHasNoTime = 299;
constexpr int WaitingFor = 289;
constexpr int OwnProcess = 312;
constexpr int NothingEnded = 315;
constexpr int NoSuchPreset = 327;
constexpr int NoonWord = 350;
constexpr int MidnightWord = 351;
constexpr int TomorrowWord = 352;
constexpr int TextEmpty = 353;
constexpr int TextNotATime = 354;
constexpr int TextTooFar = 355;
constexpr int TextAmbiguous = 356;
constexpr int TextNeedsClockTime = 357;
/// A refusal repeats no more of a typed text than this.
constexpr qsizetype TypedShown = 40;
// Ten minutes, in seconds, for postpone.
constexpr long long PostponeSeconds = 10 * 60;

} // namespace

CountCommands::CountCommands(Program& program)
    : m_program(program)
{
    Count& count = m_program.count();
    // finished carries the effect index as it stands when the count ends.
    connect(&count, &Count::ended, this, [this] { emit finished(effect()); });
    // However a wait ends, the process no longer needs watching.
    connect(&count, &Count::waitEnded, this, [this] { m_program.facilities().processWatch->stop(); });
    connect(m_program.facilities().processWatch.get(), &ProcessWatch::ended, this, [this] {
        // A process that ends after its wait was dropped leaves the count alone.
        if (m_program.count().isWaiting())
            m_program.count().end();
    });
    connect(m_program.facilities().notifications.get(), &Notifications::actionInvoked, this,
        &CountCommands::carryOutAction);
    // Ticks and ticking changes are relayed as changed, which CountBus turns into property
    // announcements.
    connect(&count, &Count::ticked, this, &CountCommands::changed);
    connect(&count, &Count::tickingChanged, this, &CountCommands::changed);
}

CountCommands::~CountCommands() = default;

CountCommands::Answer CountCommands::start(long long seconds, std::optional<int> effect)
{
    endStartUp();
    return startCount(settingsWith(effect), seconds, QString());
}

CountCommands::Answer CountCommands::startAt(QTime at, std::optional<int> effect)
{
    endStartUp();
    const std::optional<long long> seconds = CountChange::secondsUntil(at, QDateTime::currentDateTime());
    // secondsUntil gives nothing for a time too far ahead to count to.
    if (!seconds)
        return refused(messageText(m_program.texts(), TooFarAway).arg(at.toString(u"HH:mm:ss"_s)));
    // Raising the value to at least 1 turns a time that is due right now into a one-second count
    // rather than a zero-length one.
    return startCount(settingsWith(effect), std::max(*seconds, 1LL), QString());
}

CountCommands::Answer CountCommands::startText(const QString& text)
{
    StringTable& language = m_program.texts();
    // The words for noon, midnight and tomorrow are passed in, so typed text is read in the
    // current language.
    const TimeReader::Words words {
        messageText(language, NoonWord), messageText(language, MidnightWord), messageText(language, TomorrowWord)};
    const TimeReader::Reading reading = TimeReader::read(text, QDateTime::currentDateTime(), words);
    switch (reading.kind) {
    case TimeReader::Reading::Kind::Duration:
    case TimeReader::Reading::Kind::ClockTime:
        endStartUp();
        // Both kinds come back as seconds to count; the effect is the one in the settings.
        return startCount(settingsWith(std::nullopt), reading.seconds, QString());
    case TimeReader::Reading::Kind::Change:
        // A relative change adjusts the running count instead of starting one, so the start-up
        // screen stays as it is.
        return addTime(reading.seconds);
    case TimeReader::Reading::Kind::Refused:
        break;
    }
    // Whitespace is collapsed and the text cut to TypedShown characters before it is quoted back.
    const QString typed = text.simplified().left(TypedShown);
    switch (reading.error) {
    case TimeReader::Reading::Error::TooFar:
        return refused(messageText(language, TextTooFar).arg(typed));
    case TimeReader::Reading::Error::Ambiguous:
        return refused(messageText(language, TextAmbiguous)
                           .arg(typed, reading.alternatives.value(0), reading.alternatives.value(1)));
    case TimeReader::Reading::Error::NoClockTime:
        return refused(messageText(language, TextNeedsClockTime).arg(typed));
    case TimeReader::Reading::Error::Empty:
        return refused(TextEmpty);
    default:
        // Every other error gets the generic "not a time" line.
        return refused(messageText(language, TextNotATime).arg(typed));
    }
}

CountCommands::Answer CountCommands::startPreset(const QString& name)
{
    if (locked())
        return denied();
    endStartUp();
    const Presets& presets = m_program.presets();
    const std::optional<qsizetype> found = presets.find(name);
    if (!found)
        return refused(messageText(m_program.texts(), NoSuchPreset).arg(name));
    const Preset& preset = presets.all().at(*found);
    // A preset whose file is gone would end in silence or a blank screen.
    if (const QString reason = presets.refusal(preset); !reason.isEmpty())
        return refused(reason);
    // The effect and its options are the preset's; the clock font and the password stay the settings'.
    SettingsRecord values = preset.options;
    const SettingsRecord& settings = m_program.settings().values();
    values.clockFont = settings.clockFont;
    values.noUpdateCheck = settings.noUpdateCheck;
    values.passwordOn = settings.passwordOn;
    values.password = settings.password;
    // A preset without a sound of its own plays the one that comes with the program.
    if (values.soundPath.isEmpty())
        values.soundPath = m_program.programFile(u"Bell.wav"_s);
    long long seconds = preset.seconds;
    // A preset with a clock time counts to that time, and its stored seconds are ignored.
    if (preset.at) {
        const std::optional<long long> until = CountChange::secondsUntil(*preset.at, QDateTime::currentDateTime());
        if (!until)
            return refused(messageText(m_program.texts(), TooFarAway).arg(preset.at->toString(u"HH:mm:ss"_s)));
        seconds = std::max(*until, 1LL);
    }
    // The preset's name goes with the count, so a later snooze or postpone can start it again
    // under the same name.
    return startCount(values, seconds, QString(), presets.nameOf(preset));
}

CountCommands::Answer CountCommands::waitForExit(const QString& process, long long limit, std::optional<int> effect)
{
    if (locked())
        return denied();
    endStartUp();
    StringTable& language = m_program.texts();
    ProcessWatch& watch = *m_program.facilities().processWatch;
    const QList<qint64> found = CountCommandLine::processesMeant(
        process, [&watch](const QString& name) { return watch.processesNamed(name); });
    if (found.isEmpty())
        return refused(messageText(language, NoSuchProgram).arg(process));
    if (found.size() > 1)
        return refused(messageText(language, ProgramNotUnique).arg(process));
    const qint64 pid = found.first();
    // This program's end can end no count.
    if (pid == QCoreApplication::applicationPid())
        return refused(messageText(language, OwnProcess).arg(pid));
    // Example: "editor" found as 4321 becomes "editor (4321)"; "4321" stays as it is.
    const QString named = process == QString::number(pid) ? process : u"%1 (%2)"_s.arg(process).arg(pid);
    // Dropping an earlier wait stops the watch, so it goes before the new one starts.
    m_program.count().stopWaiting();
    // A watch that fails means the process can no longer be watched, for example because it has
    // ended.
    if (!watch.watch(pid))
        return refused(messageText(language, NoSuchProcess).arg(process));
    const Answer answer = startCount(settingsWith(effect), limit, messageText(language, WaitingFor).arg(named));
    if (!answer.done())
        watch.stop();
    return answer;
}

SettingsRecord CountCommands::settingsWith(std::optional<int> effect) const
{
    // A copy of the settings; nothing is saved back.
    SettingsRecord values = m_program.settings().values();
    if (effect)
        values.effect = *effect;
    return values;
}

CountCommands::Answer CountCommands::startCount(
    SettingsRecord values, long long seconds, const QString& waitingFor, const QString& name)
{
    if (locked())
        return denied();
    // The count carries its own duration: neither the options dialog nor the settings change.
    if (const std::optional<int> line = ::startRefusal(values))
        return refused(*line);
    m_program.dismissEnd();
    Count& count = m_program.count();
    // Only a wait with no limit counts up. Example: a wait with limit 0 counts up from zero; a
    // wait with limit 600 counts down ten minutes.
    const bool countUp = !waitingFor.isEmpty() && seconds <= 0;
    if (!countUp) {
        // Example: 3725 seconds becomes hours "1", minutes "2" and seconds "5".
        values.hours = QString::number(seconds / 3600);
        values.minutes = QString::number(seconds / 60 % 60);
        values.seconds = QString::number(seconds % 60);
    }
    count.start(values, true, name);
    if (values.passwordOn)
        m_program.showLock(values.password);
    // A count that does not tick answers NoCount, except while the lock is showing, when the start
    // still answers Done.
    if (!count.isTicking() && !locked())
        return refused(NoCount);
    if (!waitingFor.isEmpty())
        count.startWaiting(waitingFor, countUp);
    emit changed();
    return {};
}

CountCommands::Answer CountCommands::addTime(long long seconds)
{
    if (locked())
        return denied();
    Count& count = m_program.count();
    if (!count.inProgress())
        return refused(NoCount);
    // A count going up has no end time to move.
    if (count.countsUp())
        return refused(WaitHasNoTime);
    const CountChange::Adjusted adjusted = count.addTime(seconds);
    emit changed();
    // A clamped change answers Done with a reason, a pairing that CountBus reports as clamped.
    if (!adjusted.clamped)
        return {};
    return {Answer::Outcome::Done, messageText(m_program.texts(), KeptWithinBounds)};
}

CountCommands::Answer CountCommands::pause()
{
    if (locked())
        return denied();
    // A wait can be paused as well as a count going down.
    if (state() != State::Counting && state() != State::Waiting)
        return refused(NotRunning);
    m_program.count().pause();
    return {};
}

CountCommands::Answer CountCommands::resume()
{
    if (locked())
        return denied();
    if (state() != State::Paused)
        return refused(NotPaused);
    m_program.count().resume();
    return {};
}

CountCommands::Answer CountCommands::restart()
{
    if (locked())
        return denied();
    const Count& count = m_program.count();
    if (const std::optional<int> line
        = count.startedByCommand() ? ::startRefusal(count.startedWith()) : m_program.config().startRefusal())
        return refused(*line);
    m_program.dismissEnd();
    m_program.restartCount();
    emit changed();
    return {};
}

CountCommands::Answer CountCommands::carryOut(const CountCommand& command)
{
    // The first run's language choice comes before any count: a change waits for it, a status answers now.
    if (command.kind != CountCommand::Kind::Status && !locked() && m_program.hasLanguage()
        && m_program.language().isVisible() && isFirstRun(m_program)) {
        m_program.keepCommandForAfterStartUp(command);
        return {};
    }
    switch (command.kind) {
    case CountCommand::Kind::Start:
        return start(command.seconds, command.effect);
    case CountCommand::Kind::StartAt:
        return startAt(command.at, command.effect);
    case CountCommand::Kind::WaitForExit:
        return waitForExit(command.process, command.seconds, command.effect);
    case CountCommand::Kind::StartPreset:
        return startPreset(command.preset);
    case CountCommand::Kind::AddTime:
        return addTime(command.seconds);
    case CountCommand::Kind::Pause:
        return pause();
    case CountCommand::Kind::Resume:
        return resume();
    case CountCommand::Kind::Restart:
        return restart();
    case CountCommand::Kind::Status:
        // Status changes nothing and answers Done; its text comes from statusLine.
        break;
    }
    return {};
}

CountCommands::State CountCommands::state() const
{
    const Count& count = m_program.count();
    switch (count.state()) {
    case Count::State::Counting:
        // A count going up is reported as a wait.
        return count.countsUp() ? State::Waiting : State::Counting;
    case Count::State::Paused:
        return State::Paused;
    case Count::State::Idle:
        break;
    }
    // After the count is idle, the state reads Ending while the end effect still shows.
    return m_program.endEffectShowing() ? State::Ending : State::Idle;
}

long long CountCommands::remaining() const
{
    const Count& count = m_program.count();
    if (!count.inProgress())
        return 0;
    // While waiting, the remaining time reports the seconds waited so far.
    return count.countsUp() ? count.waited() : count.remaining();
}

int CountCommands::effect() const
{
    return positionOf(m_program.count().effect());
}

bool CountCommands::locked() const
{
    return m_program.isLocked();
}

QStringList CountCommands::presetNames() const
{
    const Presets& presets = m_program.presets();
    QStringList names;
    for (const Preset& preset : presets.all())
        names.append(presets.nameOf(preset));
    return names;
}

QString CountCommands::statusLine() const
{
    return statusLine(stateWord(state()), remaining(), EffectWords::word(effect()));
}

QString CountCommands::statusLine(const QString& state, long long remaining, const QString& effect)
{
    // The state, the clock and the effect, separated by single spaces; CountClient builds the same
    // line from the bus properties, so both paths print alike.
    return u"%1 %2 %3"_s.arg(state, clockOf(remaining), effect);
}

QString CountCommands::clockOf(long long seconds)
{
    return CountChange::clockOf(seconds);
}

QString CountCommands::stateWord(State state)
{
    switch (state) {
    case State::Idle:
        return u"idle"_s;
    case State::Counting:
        return u"counting"_s;
    case State::Waiting:
        return u"waiting"_s;
    case State::Paused:
        return u"paused"_s;
    case State::Ending:
        return u"ending"_s;
    }
    // Returns empty text for a value outside the listed states.
    return {};
}

CountCommands::Answer CountCommands::refused(int line) const
{
    return refused(messageText(m_program.texts(), line));
}

CountCommands::Answer CountCommands::refused(const QString& reason) const
{
    return {Answer::Outcome::Refused, reason};
}

CountCommands::Answer CountCommands::denied() const
{
    // Denied always carries the Locked line.
    return {Answer::Outcome::Denied, messageText(m_program.texts(), Locked)};
}

void CountCommands::endStartUp()
{
    // A count started while the splash shows would leave the splash over the main window until Continue.
    if (!locked() && m_program.hasSplash() && m_program.splash().isVisible())
        m_program.splash().handOverNow();
}

CountCommands::Answer CountCommands::snooze()
{
    if (locked())
        return denied();
    const Count& count = m_program.count();
    // Example: five snooze minutes give 300 seconds.
    const long long snoozeSeconds = m_program.extraOptions().snoozeMinutes() * 60LL;
    if (count.inProgress())
        return addTime(snoozeSeconds);
    if (!count.hasEnded())
        return refused(NothingEnded);
    // An ended count starts again for the snooze time, with its own settings and name.
    return startCount(count.startedWith(), snoozeSeconds, QString(), count.name());
}

CountCommands::Answer CountCommands::dismiss()
{
    if (locked())
        return denied();
    if (!m_program.count().hasEnded())
        return refused(NothingEnded);
    m_program.dismissEnd();
    emit changed();
    return {};
}

CountCommands::Answer CountCommands::postpone()
{
    if (locked())
        return denied();
    const Count& count = m_program.count();
    // When a count is running or no grace period is showing, postponing just adds ten minutes.
    if (count.inProgress() || !m_program.graceShowing())
        return addTime(PostponeSeconds);
    // In the grace before the switch-off the machine stays on, and the same end comes again in ten minutes.
    m_program.unloadBoth();
    // Starts the same settings and name again for ten minutes.
    return startCount(count.startedWith(), PostponeSeconds, QString(), count.name());
}

CountCommands::Answer CountCommands::cancel()
{
    if (locked())
        return denied();
    if (!m_program.count().inProgress())
        return refused(NoCount);
    m_program.count().cancel();
    emit changed();
    return {};
}

void CountCommands::carryOutAction(const QString& key)
{
    // A default Answer counts as done, so an unknown key does nothing and shows nothing.
    Answer answer;
    if (key == CountNotices::Snooze)
        answer = snooze();
    else if (key == CountNotices::Restart)
        answer = restart();
    else if (key == CountNotices::Dismiss)
        answer = dismiss();
    else if (key == CountNotices::Postpone)
        answer = postpone();
    else if (key == CountNotices::Cancel)
        answer = cancel();
    // No caller waits for a button's answer, so a failure is shown as a notification of its own.
    if (!answer.done())
        m_program.facilities().notifications->notify(answer.reason, QString(), {});
}
