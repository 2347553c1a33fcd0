/*
 * Tests LinuxPower and NmcliDialUp against a fake CommandRunner that records each command line and
 * replays queued results, then QtCommandRunner against real programs. The fixture owns the command
 * list and the answer queue. Each runner() hands out a fake that points at them, so answers set
 * after construction still reach the next run, and the commands of every object made in a test
 * collect in one list.
 */
#include "platform/commandrunner.h"
#include "platform/linuxpower.h"
#include "platform/nmclidialup.h"

#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace {

/// Records each command line; answers from a queue, or with a plain success when it is empty.
class FakeCommandRunner final : public CommandRunner
{
public:
    CommandResult run(const QString& program, const QStringList& arguments) override
    {
        (*commands) << (QStringList {program} + arguments).join(u' ');
        if (answers->empty())
            return {true, {}};
        const CommandResult answer = answers->front();
        answers->pop_front();
        return answer;
    }

    // Both point into the fixture, which outlives the object holding this runner.
    QStringList* commands;
    std::deque<CommandResult>* answers;
};

class SystemCommands : public testing::Test
{
protected:
    std::unique_ptr<CommandRunner> runner()
    {
        auto fake = std::make_unique<FakeCommandRunner>();
        fake->commands = &commands;
        fake->answers = &answers;
        return fake;
    }

    QStringList commands;
    std::deque<CommandResult> answers;
};

// Connections that were never opened, so LinuxPower gets an inhibitor that reaches no service.
std::unique_ptr<DBusSleepInhibitor> withoutBuses()
{
    return std::make_unique<DBusSleepInhibitor>(QDBusConnection(QString()), QDBusConnection(QString()));
}

// The query each dial-up check starts with.
const QString activeQuery = QStringLiteral("nmcli -t -f UUID,TYPE connection show --active");

} // namespace

TEST_F(SystemCommands, PowerCommandLinesAndTheirFailures)
{
    LinuxPower power(runner(), withoutBuses());
    EXPECT_TRUE(power.switchOff());
    EXPECT_TRUE(power.hibernate());
    // The earlier calls found the queue empty and so succeeded; this single failure makes the next
    // switchOff return false.
    answers = {{false, {}}};
    EXPECT_FALSE(power.switchOff());
    EXPECT_EQ(commands,
        QStringList({QStringLiteral("systemctl poweroff"), QStringLiteral("systemctl hibernate"),
            QStringLiteral("systemctl poweroff")}));
}

TEST_F(SystemCommands, LockFallsBackToTheScreensaverOnlyWhenLogindFails)
{
    LinuxPower power(runner(), withoutBuses());
    EXPECT_TRUE(power.lockWorkstation());
    EXPECT_EQ(commands, QStringList {QStringLiteral("loginctl lock-session")});

    commands.clear();
    // A failed logind lock falls back to xdg-screensaver, whose success counts; when both fail the
    // result is false.
    answers = {{false, {}}, {true, {}}};
    EXPECT_TRUE(power.lockWorkstation());
    answers = {{false, {}}, {false, {}}};
    EXPECT_FALSE(power.lockWorkstation());
    EXPECT_EQ(commands,
        QStringList({QStringLiteral("loginctl lock-session"), QStringLiteral("xdg-screensaver lock"),
            QStringLiteral("loginctl lock-session"), QStringLiteral("xdg-screensaver lock")}));
}

TEST_F(SystemCommands, DialUpSeesOnlyDialUpKinds)
{
    struct Case
    {
        const char* active;
        bool connected;
    };
    // Only gsm, pppoe, cdma and bluetooth kinds count, while ethernet, wireless and loopback do
    // not. A line without fields, or with nothing before :gsm, also gives false.
    const Case cases[] {
        {"", false},
        {"1111-aa:802-3-ethernet\n2222-bb:loopback\n", false},
        {"1111-aa:802-11-wireless\n3333-cc:gsm\n", true},
        {"4444-dd:pppoe\n", true},
        {"5555-ee:cdma", true},
        {"6666-ff:bluetooth\n", true},
        {"garbage without fields\n:gsm\n", false},
    };
    for (const Case& c : cases) {
        // A new NmcliDialUp for each case, each with one queued answer.
        NmcliDialUp dialUp(runner());
        answers = {{true, QString::fromUtf8(c.active)}};
        EXPECT_EQ(dialUp.isConnected(), std::optional<bool>(c.connected)) << c.active;
    }
}

TEST_F(SystemCommands, HangUpTakesDownEachOpenDialUpConnection)
{
    NmcliDialUp dialUp(runner());
    // Only the gsm and pppoe lines are taken down, in listed order, by their UUIDs.
    answers = {{true, QStringLiteral("1111-aa:802-3-ethernet\n3333-cc:gsm\n4444-dd:pppoe\n")}};
    EXPECT_TRUE(dialUp.hangUp());
    EXPECT_EQ(commands,
        QStringList({activeQuery, QStringLiteral("nmcli connection down uuid 3333-cc"),
            QStringLiteral("nmcli connection down uuid 4444-dd")}));
}

TEST_F(SystemCommands, NmcliMissingOrFailingIsAFailure)
{
    NmcliDialUp dialUp(runner());
    // A failed query gives nullopt, an unknown state, rather than false.
    answers = {{false, {}}};
    EXPECT_EQ(dialUp.isConnected(), std::nullopt);
    answers = {{false, {}}};
    EXPECT_FALSE(dialUp.hangUp());
    // The query succeeds but the down command fails, which still makes hangUp false.
    answers = {{true, QStringLiteral("3333-cc:gsm\n")}, {false, {}}};
    EXPECT_FALSE(dialUp.hangUp());
}

TEST(QtCommandRunner, ReportsStartExitStatusAndOutput)
{
    QtCommandRunner runner;
    // "a b" goes through as one argument, and the output keeps echo's trailing newline.
    const CommandResult echoed = runner.run(QStringLiteral("echo"), {QStringLiteral("a b"), QStringLiteral("c")});
    EXPECT_TRUE(echoed.succeeded);
    EXPECT_EQ(echoed.output, QStringLiteral("a b c\n"));
    EXPECT_FALSE(runner.run(QStringLiteral("false"), {}).succeeded);
    EXPECT_FALSE(runner.run(QStringLiteral("/no/such/program"), {}).succeeded);
}

TEST(QtCommandRunner, ACommandStillRunningAfterTheWaitCountsAsStarted)
{
    // With 50 given to the constructor, run returns while sleep 0.3 is still going, and that
    // counts as success.
    QtCommandRunner runner(50);
    EXPECT_TRUE(runner.run(QStringLiteral("sleep"), {QStringLiteral("0.3")}).succeeded);
    // The command frees itself when it ends: let it end before the test does, or it is left behind as a leak.
    QTest::qWait(3000);
}
