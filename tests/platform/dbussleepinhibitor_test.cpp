/*
 * Tests DBusSleepInhibitor on two private buses, standing in for the session and system buses,
 * with fake ScreenSaver and login services on them. Parameterized strings of inhibit and allow
 * steps run with or without pauses between steps. Each must end with both services asked a given
 * number of times and still holding a given number of inhibitions. settlesAt polls the fakes until
 * they agree. Further tests cover giving back on destruction and calls made before the services
 * exist.
 */
#include "platform/dbussleepinhibitor.h"

#include "fakes/fakesleepservices.h"
#include "fakes/privatebus.h"

#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// One parameter row; asked and held are expected to be equal at both services, as settlesAt
// checks.
struct Sequence
{
    const char* steps; ///< I: inhibit, A: allow
    // When true, the test waits 20 ms after each step so service replies arrive between calls.
    bool answeredBetweenSteps;
    int asked; ///< inhibitions the services are asked for
    int held; ///< inhibitions still held at the end
};

// Lets gtest print a row, for example "IA at once".
std::ostream& operator<<(std::ostream& out, const Sequence& sequence)
{
    return out << sequence.steps << (sequence.answeredBetweenSteps ? " answered between steps" : " at once");
}

/// Two private buses, one standing in for the session's and one for the system's, with the services on them.
class DBusSleepInhibitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!session.isRunning() || !system.isRunning())
            GTEST_SKIP() << "dbus-daemon could not be started";
    }

    void startServices()
    {
        QDBusConnection sessionService = session.connect(u"screensaver"_s);
        ASSERT_TRUE(sessionService.registerService(u"org.freedesktop.ScreenSaver"_s));
        ASSERT_TRUE(sessionService.registerObject(
            u"/org/freedesktop/ScreenSaver"_s, &screenSaver, QDBusConnection::ExportAllSlots));
        QDBusConnection systemService = system.connect(u"logind"_s);
        ASSERT_TRUE(systemService.registerService(u"org.freedesktop.login1"_s));
        ASSERT_TRUE(
            systemService.registerObject(u"/org/freedesktop/login1"_s, &login, QDBusConnection::ExportAllSlots));
    }

    // m_programs makes each inhibitor's connection names unique, such as "program 1 session" and
    // "program 1 system".
    std::unique_ptr<DBusSleepInhibitor> inhibitor()
    {
        const QString program = u"program %1 "_s.arg(++m_programs);
        return std::make_unique<DBusSleepInhibitor>(
            session.connect(program + u"session"_s), system.connect(program + u"system"_s));
    }

    /// Waits until both services hold `held` inhibitions after being asked for `asked`, the rest handed back.
    bool settlesAt(int asked, int held)
    {
        return QTest::qWaitFor([&] {
            // For IAI, asked 2 and held 1 mean two Inhibit calls, one UnInhibit and one login lock
            // still open.
            return screenSaver.inhibits == asked && screenSaver.unInhibits == asked - held
                && static_cast<int>(screenSaver.held.size()) == held && login.locks() == asked && login.held() == held;
        });
    }

    PrivateBus session;
    PrivateBus system;
    FakeScreenSaver screenSaver;
    FakeLogin login;

private:
    int m_programs = 0;
};

class DBusSleepInhibitorSequences : public DBusSleepInhibitorTest, public ::testing::WithParamInterface<Sequence>
{ };

TEST_P(DBusSleepInhibitorSequences, HoldsOneInhibitionWhileInhibitedAndNoneOtherwise)
{
    startServices();
    const Sequence& sequence = GetParam();
    const std::unique_ptr<DBusSleepInhibitor> subject = inhibitor();
    for (const char* step = sequence.steps; *step != '\0'; ++step) {
        if (*step == 'I')
            subject->inhibit();
        else
            subject->allow();
        // Either way the outcome is the same; the pause only decides which path leads there.
        if (sequence.answeredBetweenSteps)
            QTest::qWait(20);
    }
    EXPECT_TRUE(settlesAt(sequence.asked, sequence.held))
        << "screensaver asked " << screenSaver.inhibits << ", held " << screenSaver.held.size() << "; logind asked "
        << login.locks() << ", held " << login.held();
    // Only the first recorded request is checked, and an empty list passes.
    EXPECT_TRUE(login.requests.isEmpty() || login.requests.front() == u"idle block"_s)
        << "only idle sleep is held off, so a sleep the user asks for still comes";
}

// II asks once, so a second inhibit while one is held is no new request. AIA shows that a leading
// allow does nothing. IAI with no pauses still asks twice.
INSTANTIATE_TEST_SUITE_P(Steps, DBusSleepInhibitorSequences,
    ::testing::Values(Sequence {"I", true, 1, 1}, Sequence {"IA", true, 1, 0}, Sequence {"IA", false, 1, 0},
        Sequence {"II", false, 1, 1}, Sequence {"AIA", true, 1, 0}, Sequence {"IAI", true, 2, 1},
        Sequence {"IAI", false, 2, 1}, Sequence {"IAIA", false, 2, 0}));

TEST_F(DBusSleepInhibitorTest, GivesUpItsInhibitionWhenDestroyed)
{
    startServices();
    std::unique_ptr<DBusSleepInhibitor> subject = inhibitor();
    subject->inhibit();
    ASSERT_TRUE(settlesAt(1, 1));
    // Destroying the inhibitor must hand both inhibitions back.
    subject.reset();
    EXPECT_TRUE(settlesAt(1, 0)) << "screensaver held " << screenSaver.held.size() << ", logind held " << login.held();
}

TEST_F(DBusSleepInhibitorTest, NothingHappensWithoutTheServices)
{
    const std::unique_ptr<DBusSleepInhibitor> subject = inhibitor();
    // Before the services exist these calls reach nothing, and the allow after they start must ask
    // for nothing either, leaving 0 and 0.
    subject->inhibit();
    subject->allow();
    subject->inhibit();
    QTest::qWait(20);
    startServices();
    subject->allow();
    EXPECT_TRUE(settlesAt(0, 0));
}

} // namespace
