/*
 * Tests the control's dispatch table, creating the control through a registration file with
 * LibraryAutomation, and the finvex-info tool. The tool is run as a separate process against the
 * built program or against PE files built here, and its exit code, output lines and error lines
 * are checked.
 */
#include "fileinfo/dispatch.h"
#include "fileinfo/members.h"
#include "fileinfo/versionblock.h"
#include "pefixture.h"
#include "platform/libraryautomation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace finvex;
using namespace Qt::StringLiterals;

namespace {

// Folder of the built program, the control library, the registration file and the finvex-info
// tool, given by the build.
const QString programDir = QStringLiteral(FINVEX_PROGRAM_DIR);

QString registration()
{
    return QDir(programDir).filePath(u"controls.reg"_s);
}

QString program()
{
    return QDir(programDir).filePath(u"corvala"_s);
}

/// The version text our build writes into the program from the project version.
QString programVersion()
{
    // Packs the major version into the high word and the minor into the low word of the first
    // argument, and the patch into the high word of the second, so that the text matches what the
    // build writes into the program.
    return versionText(CORVALA_VERSION_MAJOR << 16 | CORVALA_VERSION_MINOR, CORVALA_VERSION_PATCH << 16);
}

} // namespace

TEST(Dispatch, EveryReadableMemberAnswersWithItsType)
{
    const VymFileInfo control;
    for (const Member& member : members) {
        // Methods must give no value from getProperty; every other member kind must give a value
        // whose type matches that kind.
        const std::optional<QVariant> value = getProperty(control, member.dispatchId);
        const char* name = member.name.data();
        switch (member.kind) {
        case MemberKind::Method:
            EXPECT_FALSE(value) << name;
            break;
        case MemberKind::Boolean:
            ASSERT_TRUE(value) << name;
            EXPECT_EQ(value->typeId(), QMetaType::Bool) << name;
            break;
        case MemberKind::Text:
            ASSERT_TRUE(value) << name;
            EXPECT_EQ(value->typeId(), QMetaType::QString) << name;
            break;
        case MemberKind::Integer:
            ASSERT_TRUE(value) << name;
            EXPECT_EQ(value->typeId(), QMetaType::Int) << name;
            break;
        }
    }
    // An ID that no member answers must give no value.
    EXPECT_FALSE(getProperty(control, 0x68030020));
}

TEST(LibraryAutomation, CreatesTheControlByProgIdAndDrivesItByDispatchId)
{
    LibraryAutomation automation(registration());
    const std::unique_ptr<AutomationObject> control = automation.create(u"Finvex.vymFileInfo"_s);
    ASSERT_TRUE(control);
    // The filename is set first because the other properties tested here are read from the file it
    // names.
    ASSERT_TRUE(control->put(dispidFilename, program()));
    EXPECT_EQ(control->get(dispidFilename), QVariant(program()));
    EXPECT_EQ(control->get(dispidFileVersion), QVariant(programVersion()));
    EXPECT_EQ(control->get(0x68030018), QVariant(u"The Corvala developers"_s));
    EXPECT_EQ(control->get(0x6803001C), QVariant(true));
    EXPECT_EQ(control->get(0x68030003), QVariant(false));
    EXPECT_EQ(control->get(0x68030006), QVariant(static_cast<int>(QFileInfo(program()).size())));
    EXPECT_TRUE(control->call(dispidRefresh, {}));

    // Each bad use fails on its own: an unknown ID, reading a method, writing a read-only
    // property, writing the wrong type, calling with arguments and calling an unknown ID.
    EXPECT_FALSE(control->get(0x12345));
    EXPECT_FALSE(control->get(dispidRefresh));
    EXPECT_FALSE(control->put(dispidFileVersion, u"9.9"_s));
    EXPECT_FALSE(control->put(dispidFilename, 42));
    EXPECT_FALSE(control->call(dispidRefresh, {1}));
    EXPECT_FALSE(control->call(0x12345, {}));
}

TEST(LibraryAutomation, NoControlWithoutARegisteredLibrary)
{
    QTemporaryDir folder;
    const auto writeRegistration = [&](const QByteArray& text) {
        const QString path = folder.filePath(u"controls.reg"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    };
    // The cases are: a ProgID the real registration does not list, a registration file that does
    // not exist, a library that is missing, and an entry with an empty library.
    EXPECT_FALSE(LibraryAutomation(registration()).create(u"Finvex.Other"_s));
    EXPECT_FALSE(LibraryAutomation(folder.filePath(u"none.reg"_s)).create(u"Finvex.vymFileInfo"_s));
    EXPECT_FALSE(
        LibraryAutomation(writeRegistration("Finvex.vymFileInfo=missing.so\n")).create(u"Finvex.vymFileInfo"_s));
    EXPECT_FALSE(LibraryAutomation(writeRegistration("Finvex.vymFileInfo=\n")).create(u"Finvex.vymFileInfo"_s));
    const QString fifo = folder.filePath(u"fifo.reg"_s);
    // A FIFO in place of the registration file must give no control; a plain blocking open of a
    // FIFO for reading would wait for a writer that never comes.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(LibraryAutomation(fifo).create(u"Finvex.vymFileInfo"_s));
    // A library that is not a control library.
    const QString registered
        = writeRegistration("Finvex.vymFileInfo=" + QDir(programDir).filePath(u"corvala"_s).toUtf8());
    // The entry names an existing file that is the program itself, not the control library, so no
    // control is made.
    EXPECT_FALSE(LibraryAutomation(registered).create(u"Finvex.vymFileInfo"_s));
}

TEST(LibraryAutomation, LoadsOnlyALibraryNamedByABareFileName)
{
    // The real control library, once beside the registration file and once in another folder.
    QTemporaryDir root;
    const QString library = u"libfinvex.so"_s;
    ASSERT_TRUE(QDir(root.path()).mkpath(u"program"_s));
    ASSERT_TRUE(QDir(root.path()).mkpath(u"elsewhere"_s));
    const QString elsewhere = root.filePath(u"elsewhere/"_s + library);
    ASSERT_TRUE(QFile::copy(QDir(programDir).filePath(library), root.filePath(u"program/"_s + library)));
    ASSERT_TRUE(QFile::copy(QDir(programDir).filePath(library), elsewhere));
    const QString path = root.filePath(u"program/controls.reg"_s);
    const auto creates = [&](const QString& named) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Finvex.vymFileInfo=" + named.toUtf8() + "\n");
        file.close();
        // Each call rewrites the registration file with one entry and reports whether a control
        // could be created from it.
        return LibraryAutomation(path).create(u"Finvex.vymFileInfo"_s) != nullptr;
    };

    EXPECT_TRUE(creates(library));
    // The same library is refused when it is named by an absolute path, a relative path, a path
    // starting with "./" or the bare "..", even though the copies elsewhere are valid.
    for (const QString& named : {elsewhere, u"../elsewhere/"_s + library, u"./"_s + library, u".."_s})
        EXPECT_FALSE(creates(named)) << named.toStdString();
}

TEST(FinvexInfo, PrintsEveryPropertyOrSaysWhatFailed)
{
    struct Case
    {
        QStringList arguments;
        int status;
        QByteArrayList expectedLines;
        bool message;
    };
    const QString version = programVersion();
    // Exit status 0 for one readable file, 1 when a later file cannot be read (with the first
    // file's lines still printed), and 2 for no arguments or an unknown option; message marks the
    // cases that must write exactly one error line.
    const Case cases[] = {
        {{program()}, 0, {"VersionInfoAvailable=True", "FileVersion=" + version.toUtf8(), "IsHidden=False", ""}, false},
        {{program(), u"/nonexistent/file"_s}, 1, {"ProductName=Corvala"}, true},
        {{}, 2, {}, true},
        {{u"--bogus"_s}, 2, {}, true},
    };
    for (const Case& c : cases) {
        QProcess tool;
        tool.start(QDir(programDir).filePath(u"finvex-info"_s), c.arguments);
        ASSERT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), c.status) << c.arguments.join(u' ').toStdString();
        const QByteArrayList lines = tool.readAllStandardOutput().split('\n');
        for (const QByteArray& line : c.expectedLines)
            EXPECT_TRUE(lines.contains(line)) << line.constData();
        if (c.status == 0) {
            // Every readable member, in the interface's order, then a blank line.
            EXPECT_TRUE(lines.first().startsWith("VersionInfoAvailable="));
            // 29 member lines, the blank line, and the empty piece that split() leaves after the
            // final newline give 31.
            EXPECT_EQ(lines.size(), 29 + 2);
        }
        const QByteArray errors = tool.readAllStandardError();
        // Each error message is one line, so counting newlines counts messages.
        EXPECT_EQ(errors.count('\n'), c.message ? 1 : 0) << errors.constData();
    }
}

TEST(FinvexInfo, EscapesControlCharactersSoThatAFileCannotForgeLines)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"forged.exe"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The company name holds a newline, a carriage return, a tab, BEL, DEL, U+0085 and a
    // backslash, which together could inject a fake FileVersion line.
    file.write(makePe(makeVersionBlock({FixedFileInfo {}, Translation {0x0409, 0x04B0},
        {{u"CompanyName"_s, u"Acme\nFileVersion=9.9\r\tbell\x07 del\x7f c1\u0085 back\\slash"_s}}})));
    file.close();

    QProcess tool;
    tool.start(QDir(programDir).filePath(u"finvex-info"_s), {path});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0);
    const QByteArrayList lines = tool.readAllStandardOutput().split('\n');
    // Each control character must come out as a backslash escape and the backslash must be
    // doubled, so the whole value stays on its CompanyName line.
    EXPECT_TRUE(
        lines.contains(QByteArray(R"(CompanyName=Acme\nFileVersion=9.9\r\tbell\x07 del\x7f c1\x85 back\\slash)")));
    // Every member still has exactly one line.
    EXPECT_EQ(lines.size(), 29 + 2);
}
