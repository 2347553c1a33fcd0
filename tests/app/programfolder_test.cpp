#include "app/programfolder.h"

#include "core/printers.h"
#include "core/textlines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The template's details file, one entry per line. The entry at index 6 is empty here; resolve
// fills it with the executable's folder, as the later tests check.
const QStringList Details {u"Corvala product details"_s, u"Corvala"_s, u"Corvala team"_s, u"Countdown timer"_s,
    u"1.0.0"_s, u"corvala"_s, u""_s, u"A countdown timer."_s};

class ProgramFolderTest : public ::testing::Test
{
protected:
    // The skin file sits two folders deep, so making the per-user folder has to create subfolders
    // as well as copy files.
    void SetUp() override
    {
        QDir().mkpath(templateFolder());
        ASSERT_TRUE(writeTextLines(QDir(templateFolder()).filePath(u"Corvala.rlv"_s), Details));
        write(templateFolder(), u"START.1ST"_s, "first run");
        write(templateFolder(), u"Bell.wav"_s, "bell");
        write(templateFolder(), u"skins/Metal/SKIN.DRV"_s, "metal");
    }

    QString path(const QString& name) const { return m_root.filePath(name); }
    QString templateFolder() const { return path(u"template"_s); }
    QString user() const { return path(u"user"_s); }

    // The ASSERT here returns only from this helper: after a failed open, the calling test carries
    // on.
    static void write(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        const QString file = QDir(folder).filePath(name);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    static QByteArray read(const QString& folder, const QString& name)
    {
        QFile in(QDir(folder).filePath(name));
        // An absent file reads as "<missing>", so EXPECT_EQ can compare it with expected bytes and
        // print it plainly.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    ProgramFolder::Places places(const QString& given = {}) const
    {
        // The fields are, in order: the given folder, the working folder, the per-user folder, the
        // template and the executable's folder. All but the fixed executable folder lie under the
        // temporary root.
        return {given, path(u"working"_s), user(), templateFolder(), u"/opt/corvala/bin"_s};
    }

    QTemporaryDir m_root;
};

TEST_F(ProgramFolderTest, AGivenFolderIsUsedAsItIs)
{
    QDir().mkpath(path(u"given"_s));
    // The working folder holds a details file too, yet the given folder still wins.
    write(path(u"working"_s), u"Corvala.rlv"_s, "details");
    const ProgramFolder::Resolved resolved = ProgramFolder::resolve(places(path(u"given"_s)));
    EXPECT_EQ(resolved.folder, path(u"given"_s));
    EXPECT_TRUE(resolved.usable);
    // Nothing from the template is copied into a given folder, and no per-user folder is made.
    EXPECT_EQ(read(path(u"given"_s), u"Bell.wav"_s), "<missing>");
    EXPECT_FALSE(QFileInfo::exists(user()));
}

TEST_F(ProgramFolderTest, AWorkingFolderWithADetailsFileIsTheProgramFolder)
{
    // A details file with another name still marks the working folder.
    write(path(u"working"_s), u"Other.rlv"_s, "details");
    const ProgramFolder::Resolved resolved = ProgramFolder::resolve(places());
    EXPECT_EQ(resolved.folder, path(u"working"_s));
    EXPECT_TRUE(resolved.usable);
    EXPECT_FALSE(QFileInfo::exists(user()));
}

TEST_F(ProgramFolderTest, OtherwiseThePerUserFolderIsMadeFromTheTemplate)
{
    // A working folder that has files but no details file does not count.
    write(path(u"working"_s), u"notes.txt"_s, "not a program folder");
    const ProgramFolder::Resolved resolved = ProgramFolder::resolve(places());
    EXPECT_EQ(resolved.folder, user());
    EXPECT_TRUE(resolved.usable);
    for (const QString& name : {u"START.1ST"_s, u"Bell.wav"_s, u"skins/Metal/SKIN.DRV"_s})
        EXPECT_EQ(read(user(), name), read(templateFolder(), name)) << name.toStdString();
    QStringList expected = Details;
    // The copied details file matches the template except at index 6, which holds the executable's
    // folder.
    expected[6] = u"/opt/corvala/bin"_s;
    EXPECT_EQ(readTextLines(QDir(user()).filePath(u"Corvala.rlv"_s)), expected);
}

TEST_F(ProgramFolderTest, LaterStartsBringBackOnlyMissingFilesAndNeverTheFirstRunMarker)
{
    // The first resolve creates the per-user folder with the marker and every template file.
    ASSERT_TRUE(ProgramFolder::resolve(places()).usable);
    // The language choice removes the marker; the user changes one file and loses another.
    QFile::remove(QDir(user()).filePath(u"START.1ST"_s));
    write(user(), u"Bell.wav"_s, "the user's own bell");
    QFile::remove(QDir(user()).filePath(u"skins/Metal/SKIN.DRV"_s));

    // The second resolve copies back only files that are missing: the changed sound stays and the
    // marker does not return.
    ASSERT_TRUE(ProgramFolder::resolve(places()).usable);
    EXPECT_EQ(read(user(), u"START.1ST"_s), "<missing>");
    EXPECT_EQ(read(user(), u"Bell.wav"_s), "the user's own bell");
    EXPECT_EQ(read(user(), u"skins/Metal/SKIN.DRV"_s), "metal");
}

TEST_F(ProgramFolderTest, TheDetailsFileFollowsTheExecutable)
{
    ASSERT_TRUE(ProgramFolder::resolve(places()).usable);
    ProgramFolder::Places moved = places();
    // Same per-user folder, but the executable now lives somewhere else.
    moved.executableFolder = u"/usr/bin"_s;
    ASSERT_TRUE(ProgramFolder::resolve(moved).usable);
    const std::optional<QStringList> lines = readTextLines(QDir(user()).filePath(u"Corvala.rlv"_s));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->value(6), u"/usr/bin"_s);
    EXPECT_EQ(lines->value(7), Details.at(7));
}

struct UnusableCase
{
    const char* name;
    bool given;
};

class UnusableFolderTest : public ProgramFolderTest, public ::testing::WithParamInterface<UnusableCase>
{ };

TEST_P(UnusableFolderTest, IsReportedWithItsPath)
{
    // A folder below a plain file can never be created, whoever runs the test.
    write(path({}), u"plain"_s, "a file");
    const QString impossible = path(u"plain/corvala"_s);
    // In the given case the impossible path is passed as the given folder. In the perUser case no
    // folder is given and the working folder doesn't exist, so resolve falls to the per-user
    // folder. Both cases also point perUser at the impossible path, so nothing can fall back to a
    // good folder.
    ProgramFolder::Places p = places(GetParam().given ? impossible : QString());
    p.perUser = impossible;
    const ProgramFolder::Resolved resolved = ProgramFolder::resolve(p);
    EXPECT_FALSE(resolved.usable);
    // The folder that failed is reported, so a message can name it.
    EXPECT_EQ(resolved.folder, impossible);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusableFolderTest,
    ::testing::Values(UnusableCase {"given", true}, UnusableCase {"perUser", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramFolderTest, ALinkedDetailsFileIsReplacedAndItsTargetLeftAlone)
{
    // The user's own notes, and a per-user folder whose details file was planted as a link to them.
    ASSERT_TRUE(writeTextLines(path(u"notes.txt"_s), Details));
    const QByteArray notes = read(path({}), u"notes.txt"_s);
    ASSERT_TRUE(QDir().mkpath(user()));
    // On Unix, QFile::link makes a symbolic link at the details file's path.
    ASSERT_TRUE(QFile::link(path(u"notes.txt"_s), QDir(user()).filePath(u"Corvala.rlv"_s)));

    ASSERT_TRUE(ProgramFolder::resolve(places()).usable);
    // The link's target keeps its bytes, and the details file becomes a plain file rewritten from
    // the template.
    EXPECT_EQ(read(path({}), u"notes.txt"_s), notes);
    EXPECT_FALSE(QFileInfo(QDir(user()).filePath(u"Corvala.rlv"_s)).isSymLink());
    EXPECT_EQ(
        readTextLines(QDir(user()).filePath(u"Corvala.rlv"_s)).value_or(QStringList()).value(6), u"/opt/corvala/bin"_s);
}

TEST_F(ProgramFolderTest, TwoStartsCompletingTheSameEmptyFolderBothSucceed)
{
    // Forty files of 4096 bytes each, filled with letters cycling a to z and then a to n. The many
    // copies widen the time in which the two threads overlap.
    for (int n = 0; n < 40; ++n)
        write(templateFolder(), u"skins/Ember/picture%1.bmp"_s.arg(n), QByteArray(4096, char('a' + n % 26)));
    for (int round = 0; round < 10; ++round) {
        ProgramFolder::Places both = places();
        // Each round uses a fresh per-user folder, so both threads start on one that doesn't exist
        // yet.
        both.perUser = path(u"user%1"_s.arg(round));
        bool usable[2] = {false, false};
        {
            std::jthread first([&] { usable[0] = ProgramFolder::resolve(both).usable; });
            std::jthread second([&] { usable[1] = ProgramFolder::resolve(both).usable; });
        }
        EXPECT_TRUE(usable[0] && usable[1]) << "round " << round;
        for (const QString& name : {u"Bell.wav"_s, u"START.1ST"_s, u"skins/Ember/picture39.bmp"_s})
            EXPECT_EQ(read(both.perUser, name), read(templateFolder(), name)) << "round " << round;
        // No file with a six-character suffix may be left behind, hidden ones included; only the
        // folder's top level is checked.
        EXPECT_EQ(QDir(both.perUser).entryList({u"*.??????"_s}, QDir::Files | QDir::Hidden), QStringList());
    }
}

// Where the shared-folder case plants its details file.
enum class Place
{
    Working,
    PerUser,
    Given,
};

enum class Stranger
{
    /// Everyone may write to the folder.
    MayWrite,
    /// The folder belongs to another user.
    Owns,
};

// One shared-folder case: its name, the folder used, and what makes that folder shared.
struct SharedCase
{
    const char* name;
    Place place;
    Stranger stranger;
};

class SharedFolderTest : public ProgramFolderTest, public ::testing::WithParamInterface<SharedCase>
{ };

// Another user could plant links among the program's files there.
TEST_P(SharedFolderTest, IsNeverTheProgramFolder)
{
    // The working folder, the per-user folder, or a folder passed as the given one.
    const QString folder = GetParam().place == Place::Working ? path(u"working"_s)
        : GetParam().place == Place::PerUser                  ? user()
                                                              : path(u"given"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    write(folder, u"Corvala.rlv"_s, "details");
    if (GetParam().stranger == Stranger::MayWrite) {
        // Adds write for others to the folder's existing permissions.
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOther));
    } else if (chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0) {
        GTEST_SKIP() << "only root can give a folder to another user";
    }

    const ProgramFolder::Resolved resolved
        = ProgramFolder::resolve(places(GetParam().place == Place::Given ? folder : QString()));
    // A shared working folder is passed over for the per-user one. A shared per-user or given
    // folder is still reported, but as unusable and writable by others, so resolve does not
    // quietly use another folder.
    if (GetParam().place == Place::Working) {
        EXPECT_EQ(resolved.folder, user());
        EXPECT_TRUE(resolved.usable);
        EXPECT_FALSE(resolved.othersMayWrite);
    } else {
        EXPECT_EQ(resolved.folder, folder);
        EXPECT_FALSE(resolved.usable);
        EXPECT_TRUE(resolved.othersMayWrite);
    }
    // Whatever the outcome, the planted details file is never rewritten.
    EXPECT_EQ(read(folder, u"Corvala.rlv"_s), "details");
}

INSTANTIATE_TEST_SUITE_P(Folders, SharedFolderTest,
    ::testing::Values(SharedCase {"WorkingWritableByAll", Place::Working, Stranger::MayWrite},
        SharedCase {"WorkingOfAnotherUser", Place::Working, Stranger::Owns},
        SharedCase {"PerUserWritableByAll", Place::PerUser, Stranger::MayWrite},
        SharedCase {"PerUserOfAnotherUser", Place::PerUser, Stranger::Owns},
        SharedCase {"GivenWritableByAll", Place::Given, Stranger::MayWrite},
        SharedCase {"GivenOfAnotherUser", Place::Given, Stranger::Owns}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
