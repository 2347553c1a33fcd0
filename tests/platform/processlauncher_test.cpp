/*
 * Runs QtProcessLauncher against real programs in a temporary folder. A started command shows
 * itself by the file it leaves. An empty line and a missing program must return false.
 */
#include "platform/processlauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(QtProcessLauncher, StartsACommandLineWithQuotedArgumentsAndReportsFailures)
{
    QTemporaryDir folder;
    const QString marker = QDir(folder.path()).filePath(QStringLiteral("made by touch"));
    QtProcessLauncher launcher;
    // The quotes keep the blank in the marker path inside one argument; the file appearing within
    // 5 s shows the command ran.
    EXPECT_TRUE(launcher.start(QStringLiteral("touch \"%1\"").arg(marker), WindowState::Normal));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));

    EXPECT_FALSE(launcher.start(QString(), WindowState::Normal));
    EXPECT_FALSE(launcher.start(QStringLiteral("/no/such/program --flag"), WindowState::Hidden));
}

TEST(QtProcessLauncher, StartsAProgramWhosePathHoldsABlank)
{
    QTemporaryDir folder;
    const QString tools = QDir(folder.path()).filePath(QStringLiteral("my tools"));
    ASSERT_TRUE(QDir().mkpath(tools));
    const QString program = QDir(tools).filePath(QStringLiteral("leave mark"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script touches its own path plus .ran. An unquoted path holding a blank is given as the
    // whole command and must still be found.
    script.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

    QtProcessLauncher launcher;
    EXPECT_TRUE(launcher.start(program, WindowState::Normal));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(program + QStringLiteral(".ran")); }, 5000));
}
