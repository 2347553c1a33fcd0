#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>

#include <memory>
#include <optional>

class QDBusPendingCall;

/// Holds off idle sleep through the session's screensaver (org.freedesktop.ScreenSaver) and logind's idle
/// inhibitor lock on the system bus, whichever answer. Requests never wait; an answer that comes after the
/// inhibition was given up, even after the inhibitor is gone, is handed back at once.
class DBusSleepInhibitor final
{
public:
    DBusSleepInhibitor(const QDBusConnection& sessionBus, const QDBusConnection& systemBus);
    ~DBusSleepInhibitor();
    DBusSleepInhibitor(const DBusSleepInhibitor&) = delete;
    DBusSleepInhibitor& operator=(const DBusSleepInhibitor&) = delete;

    void inhibit();
    void allow();

private:
    /// What the answers still on their way need, so it outlives the inhibitor.
    struct State
    {
        State(const QDBusConnection& session, const QDBusConnection& system)
            : sessionBus(session)
            , systemBus(system)
        { }

        QDBusConnection sessionBus;
        QDBusConnection systemBus;
        bool inhibited = false;
        /// Tells the answers to the latest inhibition from those to earlier ones.
        quint64 request = 0;
        std::optional<uint> screenSaverCookie;
        /// logind keeps the lock while this descriptor stays open.
        QDBusUnixFileDescriptor loginLock;

        bool isCurrent(quint64 answered) const { return inhibited && answered == request; }
        void unInhibitScreenSaver(uint cookie);
    };

    using Handler = void (*)(State& state, const QDBusPendingCall& call, quint64 request);
    void whenAnswered(const QDBusPendingCall& call, Handler handler);
    static void screenSaverAnswered(State& state, const QDBusPendingCall& call, quint64 request);
    static void loginAnswered(State& state, const QDBusPendingCall& call, quint64 request);

    const std::shared_ptr<State> m_state;
};
