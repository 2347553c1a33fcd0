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
    EXPECT_TRUE(launcher.start(QStringLiteral("touch \"%1\"").arg(marker), WindowState::Normal));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));

    EXPECT_FALSE(launcher.start(QString(), WindowState::Normal));
    EXPECT_FALSE(launcher.start(QStringLiteral("/no/such/program --flag"), WindowState::Hidden));
}
