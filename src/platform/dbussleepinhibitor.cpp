/*
 * Holds off idle sleep by asking the session screensaver and logind at once, without waiting for
 * either answer. A State shared through a shared_ptr outlives the inhibitor, so every answer's
 * handler can still reach it. Each inhibit raises a request number, and an answer counts only if
 * inhibition is still on and its number is the latest; any other answer is released at once.
 */
#include "dbussleepinhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {

const QString ScreenSaverService = u"org.freedesktop.ScreenSaver"_s;
const QString ScreenSaverPath = u"/org/freedesktop/ScreenSaver"_s;
const QString Program = u"Corvala"_s;
const QString Reason = u"A count is running"_s;

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(ScreenSaverService, ScreenSaverPath, ScreenSaverService, method);
}

} // namespace

// The State is created once here and is never replaced, so every watcher that copies the pointer
// sees the same flags.
DBusSleepInhibitor::DBusSleepInhibitor(const QDBusConnection& sessionBus, const QDBusConnection& systemBus)
    : m_state(std::make_shared<State>(sessionBus, systemBus))
{ }

DBusSleepInhibitor::~DBusSleepInhibitor()
{
    // Pending answers then find inhibited false and hand back the cookie or descriptor they bring.
    allow();
}

void DBusSleepInhibitor::inhibit()
{
    State& state = *m_state;
    // A repeated inhibit sends nothing, so one inhibition asks for at most one cookie and one
    // lock.
    if (state.inhibited)
        return;
    state.inhibited = true;
    // Example: inhibit (request 1), allow, inhibit (request 2); a late answer tagged 1 is not
    // current, so its cookie is given back.
    ++state.request;
    if (state.sessionBus.isConnected()) {
        QDBusMessage call = screenSaverCall(u"Inhibit"_s);
        call << Program << Reason;
        whenAnswered(state.sessionBus.asyncCall(call), &DBusSleepInhibitor::screenSaverAnswered);
    }
    if (state.systemBus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
            u"org.freedesktop.login1.Manager"_s, u"Inhibit"_s);
        // "idle" and not "sleep": a suspend the user asks for still comes.
        call << u"idle"_s << Program << Reason << u"block"_s;
        whenAnswered(state.systemBus.asyncCall(call), &DBusSleepInhibitor::loginAnswered);
    }
}

void DBusSleepInhibitor::allow()
{
    State& state = *m_state;
    if (!state.inhibited)
        return;
    state.inhibited = false;
    // A cookie still on its way is released when it arrives, because inhibited is now false.
    if (state.screenSaverCookie)
        state.unInhibitScreenSaver(*state.screenSaverCookie);
    state.screenSaverCookie.reset();
    // Replacing the descriptor closes the old one, which ends logind's lock.
    state.loginLock = QDBusUnixFileDescriptor();
}

void DBusSleepInhibitor::whenAnswered(const QDBusPendingCall& call, Handler handler)
{
    // The watcher belongs to no one but itself, so that an answer is still handled after the inhibitor is gone.
    auto* watcher = new QDBusPendingCallWatcher(call);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [state = m_state, handler, request = m_state->request](QDBusPendingCallWatcher* answered) {
            handler(*state, *answered, request);
            answered->deleteLater();
        });
}

void DBusSleepInhibitor::screenSaverAnswered(State& state, const QDBusPendingCall& call, quint64 request)
{
    const QDBusPendingReply<uint> reply = call;
    // An error, such as a missing screensaver service, leaves no cookie, while logind's lock may
    // still hold.
    if (reply.isError())
        return;
    if (state.isCurrent(request))
        state.screenSaverCookie = reply.value();
    else
        state.unInhibitScreenSaver(reply.value());
}

void DBusSleepInhibitor::loginAnswered(State& state, const QDBusPendingCall& call, quint64 request)
{
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = call;
    // An answer that comes too late is dropped with the reply, which closes its descriptor.
    if (!reply.isError() && state.isCurrent(request))
        state.loginLock = reply.value();
}

void DBusSleepInhibitor::State::unInhibitScreenSaver(uint cookie)
{
    QDBusMessage call = screenSaverCall(u"UnInhibit"_s);
    call << cookie;
    // Sent without waiting: no answer to UnInhibit is needed.
    sessionBus.send(call);
}
