/*
 * Runs the splash's update check through a real NetworkTransfer against local servers the tests
 * start, and also tests that transfer and ModuleTransfer on their own. UpdateCheckTest installs
 * the transfer into the program's facilities before its spies attach to it. It then writes the
 * server's address into the details file, ticks three times and waits on the spies for finished or
 * failed. Replies are compared with the installed 4.03.2006. A server error, a refused connection,
 * a silent or trickling server and an oversized body each end in failed and leave the splash
 * waiting for Continue.
 */
#include "httpserver.h"
#include "splashfixture.h"
#include "streamingserver.h"
#include "ui_splash.h"

#include "platform/moduletransfer.h"
#include "platform/networktransfer.h"
#include "platform/weblink.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The update check through the real transfer against a server the test runs.
class UpdateCheckTest : public SplashTest
{
protected:
    // Handed to the transfer. A silent server is expected to fail within TimeoutMs and a trickling
    // one by DeadlineMs, both well inside the 30-second wait.
    static constexpr int TimeoutMs = 500;
    static constexpr int DeadlineMs = 2000;

    NetworkTransfer& install()
    {
        // The program's facilities take ownership, and the returned reference points at the
        // transfer they now hold.
        auto transfer = std::make_unique<NetworkTransfer>(TimeoutMs, DeadlineMs);
        NetworkTransfer& installed = *transfer;
        test.program().facilities().internet = std::move(transfer);
        return installed;
    }

    /// Points line 9 of the details file at the address, then runs the splash up to its check.
    void checkAgainst(const QString& address)
    {
        // Nine filler entries put the address at index 9, the entry the splash reads it from.
        test.writeFile(
            u"Corvala.rlv"_s, "0\r\n1\r\n2\r\n3\r\n4\r\ncorvala\r\n/opt\r\n7\r\n8\r\n" + address.toUtf8() + "\r\n");
        tick(3);
    }

    /// Waits until the transfer reported; false when it never did.
    bool awaitOutcome()
    {
        // Thirty seconds bounds the wait, so a hung transfer fails the test instead of blocking
        // it.
        return QTest::qWaitFor([this] { return !finished.isEmpty() || !failed.isEmpty(); }, 30000);
    }

    void checkReply(const QByteArray& body)
    {
        server.body = body;
        checkAgainst(server.address());
        ASSERT_TRUE(awaitOutcome());
    }

    bool waitsForContinue()
    {
        return !splash().Timer1().isEnabled() && !splash().controls().Command1->isHidden()
            && splash().controls().lbl_Description->text() == line(130) && test.fakes.dialogs->messages.empty();
    }

    LocalHttpServer server;
    // Members are set up in declaration order, after the base's test. So install() can reach the
    // program, and the spies below connect to the transfer it installed.
    NetworkTransfer& network = install();
    QSignalSpy finished {&network, &InternetTransfer::finished};
    QSignalSpy failed {&network, &InternetTransfer::failed};
};

enum class Outcome
{
    Newer,
    NotNewer,
    Warned
};

struct ReplyCase
{
    QByteArray body;
    Outcome outcome;
};

class UpdateCheckReplyTest : public UpdateCheckTest, public ::testing::WithParamInterface<ReplyCase>
{ };

TEST_P(UpdateCheckReplyTest, ComparesWithTheInstalled4_03_2006)
{
    // Only a newer reply switches the splash to Timer2 and shows the link and Continue. An equal,
    // older or unparsable reply keeps Timer1 and empties the status. A reply with trailing notes
    // is read from its first fourteen characters.
    checkReply(GetParam().body);
    const bool newer = GetParam().outcome == Outcome::Newer;
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(splash().Timer2().isEnabled(), newer);
    EXPECT_EQ(splash().Timer1().isEnabled(), !newer);
    EXPECT_EQ(splash().WebLink1().isHidden(), !newer);
    EXPECT_EQ(splash().controls().Command1->isHidden(), !newer);
    EXPECT_EQ(splash().controls().lbl_Description->text(), newer ? line(132) : QString());
    const auto& messages = test.fakes.dialogs->messages;
    if (GetParam().outcome == Outcome::Warned) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, line(125));
    } else {
        EXPECT_TRUE(messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, UpdateCheckReplyTest,
    ::testing::Values(ReplyCase {"0004.0003.2006", Outcome::NotNewer}, ReplyCase {"0004.0003.2007", Outcome::Newer},
        ReplyCase {"0004.0004.0000", Outcome::Newer}, ReplyCase {"0005.0000.0000", Outcome::Newer},
        ReplyCase {"0003.0099.9999\r\nrelease notes follow", Outcome::NotNewer},
        ReplyCase {"4.03.2006", Outcome::Warned}, ReplyCase {"", Outcome::Warned}));

TEST_F(UpdateCheckTest, AServerErrorFailsSilently)
{
    // A 404 counts as failure even though the body would be a newer version.
    server.status = "404 Not Found";
    checkReply("0005.0000.0000");
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(waitsForContinue());
}

TEST_F(UpdateCheckTest, ARefusedConnectionFailsSilently)
{
    // The address is taken before closing, so it points at a port with nothing listening.
    const QString address = server.address();
    server.close();
    checkAgainst(address);
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(waitsForContinue());
}

TEST_F(UpdateCheckTest, AServerThatNeverAnswersFailsWithinTheTimeOut)
{
    server.answers = false;
    checkAgainst(server.address());
    // The fetch does not block, and the splash still takes input while it waits.
    EXPECT_TRUE(splash().isEnabled()) << "the window takes input while it waits";
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(waitsForContinue());
}

TEST_F(UpdateCheckTest, ADrippingServerFailsAtTheDeadline)
{
    server.drips = true;
    checkAgainst(server.address());
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(waitsForContinue());
    // After the deadline the transfer also closes the connection, which the server counts.
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.closed == 1; }, 10000));
}

TEST_F(UpdateCheckTest, ContinueWhileWaitingOpensTheMainWindow)
{
    server.answers = false;
    checkAgainst(server.address());
    splash().controls().Command1->click();
    tick(2);
    EXPECT_TRUE(handedOver());
}

TEST_F(UpdateCheckTest, ContinueEndsTheFetchOfAServerThatDrips)
{
    // Continue aborts the fetch: the server sees its connection closed and neither signal is
    // emitted.
    server.drips = true;
    checkAgainst(server.address());
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests == 1; }, 10 * TimeoutMs));
    splash().controls().Command1->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.closed == 1; }, 10 * TimeoutMs));
    EXPECT_TRUE(finished.isEmpty() && failed.isEmpty());
}

TEST_F(UpdateCheckTest, AReplyLargerThanTheCapFails)
{
    // A full cap of spaces after a valid version passes MaxBytes, so the reply fails even though
    // it begins with a newer version.
    checkReply("0005.0000.0000" + QByteArray(NetworkTransfer::MaxBytes, ' '));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(waitsForContinue());
}

struct OversizeCase
{
    const char* name;
    std::optional<qint64> statedLength;

    friend void PrintTo(const OversizeCase& c, std::ostream* os) { *os << c.name; }
};

class OversizeReplyTest : public ::testing::TestWithParam<OversizeCase>
{ };

TEST_P(OversizeReplyTest, EndsOnceTheCapIsPassedWhateverTheHeadersSay)
{
    // More than the cap, and then nothing: only counting the bytes as they come can end the fetch.
    StreamingHttpServer server(16 * NetworkTransfer::MaxBytes, GetParam().statedLength);
    NetworkTransfer transfer(3600000, 3600000);
    QSignalSpy finished(&transfer, &InternetTransfer::finished);
    QSignalSpy failed(&transfer, &InternetTransfer::failed);

    transfer.fetch(QUrl(server.address()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 30000));
    const std::optional<qint64> stated = GetParam().statedLength;
    if (stated && *stated <= NetworkTransfer::MaxBytes) {
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.front().front().toString(), QString(*stated, u'0'));
    } else {
        EXPECT_EQ(failed.count(), 1);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.closed(); }, 10000)) << "the connection stays open";
}

INSTANTIATE_TEST_SUITE_P(Headers, OversizeReplyTest,
    testing::Values(OversizeCase {"in chunks without a length", std::nullopt},
        OversizeCase {"with its true length", 16 * NetworkTransfer::MaxBytes},
        OversizeCase {"with a length too long", 1LL << 40}, OversizeCase {"with a length too short", 100}));

struct ModuleCase
{
    const char* name;
    QStringList modules;
    bool fetches;

    friend void PrintTo(const ModuleCase& c, std::ostream* os) { *os << c.name; }
};

class ModuleTransferTest : public ::testing::TestWithParam<ModuleCase>
{ };

TEST_P(ModuleTransferTest, FetchesThroughTheFirstModuleThatLoadsOrFailsAfterwards)
{
    // The first listed module that loads is used, and a missing file is skipped. A library without
    // the entry, or no loadable module at all, fails. Either outcome is delivered only after
    // fetch() returns.
    LocalHttpServer server;
    server.body = "0005.0000.0000";
    ModuleTransfer transfer(GetParam().modules);
    QSignalSpy finished(&transfer, &InternetTransfer::finished);
    QSignalSpy failed(&transfer, &InternetTransfer::failed);

    transfer.fetch(QUrl(server.address()));
    EXPECT_TRUE(finished.isEmpty() && failed.isEmpty()) << "a reply never comes before fetch() returns";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 5000));
    if (GetParam().fetches) {
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.front().front().toString(), u"0005.0000.0000"_s);
        EXPECT_TRUE(failed.isEmpty());
    } else {
        EXPECT_EQ(failed.count(), 1);
        EXPECT_TRUE(finished.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleTransferTest,
    testing::Values(ModuleCase {"the network module", {QStringLiteral(CORVALA_NETWORK_MODULE_FILE)}, true},
        ModuleCase {"a missing file, then the module",
            {u"/nonexistent/corvala-network.so"_s, QStringLiteral(CORVALA_NETWORK_MODULE_FILE)}, true},
        ModuleCase {"a library without the entry", {QStringLiteral(CORVALA_SOUND_MODULE_FILE)}, false},
        ModuleCase {"no module", {u"/nonexistent/corvala-network.so"_s}, false}));

} // namespace
