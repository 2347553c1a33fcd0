/*
 * Exercises LinuxProcessWatch in two ways. On live child processes it waits on the ended signal.
 * On a fake process tree built in a temporary folder, processesNamed is matched against each
 * process's comm and cmdline files.
 */
#include "platform/linuxprocesswatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ProcessWatch, EndsWhenTheWatchedProcessEnds)
{
    QProcess child;
    child.start(u"sleep"_s, {u"0.3"_s});
    ASSERT_TRUE(child.waitForStarted());
    LinuxProcessWatch watch;
    QSignalSpy ended(&watch, &ProcessWatch::ended);
    // ended must come within 10 s of the sleep ending, and exactly once.
    ASSERT_TRUE(watch.watch(child.processId()));
    EXPECT_TRUE(ended.wait(10000));
    EXPECT_EQ(ended.count(), 1);
    child.waitForFinished();
}

TEST(ProcessWatch, AProcessThatDoesNotRunIsRefusedAndAStoppedWaitStaysQuiet)
{
    LinuxProcessWatch watch;
    QSignalSpy ended(&watch, &ProcessWatch::ended);
    // Beyond pid_t: cut down, these would name every process (-1) and this one.
    const qint64 beyond[] = {0xFFFFFFFF, (qint64 {1} << 32) + QCoreApplication::applicationPid()};
    // Zero, -1 and 0x7FFFFFFF are refused as well as the values beyond 32 bits.
    for (qint64 pid : {qint64 {0}, qint64 {-1}, qint64 {0x7FFFFFFF}, beyond[0], beyond[1]})
        EXPECT_FALSE(watch.watch(pid)) << pid;

    QProcess child;
    child.start(u"sleep"_s, {u"0.2"_s});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(watch.watch(child.processId()));
    // stop() comes before the child ends, so no ended may arrive in the 300 ms wait.
    watch.stop();
    child.waitForFinished();
    EXPECT_FALSE(ended.wait(300));
}

TEST(ProcessWatch, FindsRunningProgramsByTheirName)
{
    QTemporaryDir proc;
    const auto process = [&proc](const QString& pid, const QByteArray& comm, const QByteArray& cmdline) {
        QDir(proc.path()).mkdir(pid);
        for (const auto& [name, bytes] : {std::pair {u"comm"_s, comm}, std::pair {u"cmdline"_s, cmdline}}) {
            QFile file(proc.path() + u'/' + pid + u'/' + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
    };
    // The length is given so the NUL separators between arguments stay in the bytes.
    process(u"101"_s, "wget\n", QByteArray("/usr/bin/wget\0-q\0http://x\0", 26));
    // comm holds the name cut short, so the full name has to come from cmdline.
    process(u"102"_s, "transmission-gt\n", QByteArray("/usr/bin/transmission-gtk\0", 26));
    process(u"103"_s, "bash\n", QByteArray("bash\0", 5));
    // A leading dash, as in -bash, still counts as bash, per the expected pids.
    process(u"104"_s, "bash\n", QByteArray("-bash\0", 6));
    // A non-numeric directory such as self is not listed, even though its names match wget.
    process(u"self"_s, "wget\n", QByteArray("wget\0", 5));
    LinuxProcessWatch watch(proc.path());

    struct Case
    {
        QString name;
        QList<qint64> pids;
    };
    const Case cases[] = {
        {u"wget"_s, {101}},
        {u"transmission-gtk"_s, {102}}, // longer than the kernel's 15-byte name
        {u"bash"_s, {103, 104}},
        {u"curl"_s, {}},
    };
    for (const Case& c : cases) {
        QList<qint64> found = watch.processesNamed(c.name);
        // Sorted, since the order in which the folder is read is not fixed.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.pids) << c.name.toStdString();
    }
}

} // namespace
