/*
 * Checks that the start never blocks when one of the program's files is a FIFO. Each case swaps
 * one file in the test's program folder for a FIFO, runs the start form's load and asks for the
 * settings window, then checks whether the program ended with the fatal exit status or went on
 * with the splash showing.
 */
#include "splashfixture.h"

#include "app/startform.h"

#include <QFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A program file that is a FIFO: opening it would wait for a writer that never comes.
struct FifoCase
{
    const char* name;
    QString file;
    // True when the case expects the program to end with the fatal status; false when it expects
    // the start to go on with the splash shown.
    bool ends;

    friend void PrintTo(const FifoCase& c, std::ostream* os) { *os << c.name; }
};

class StartWithAFifo : public SplashTest, public testing::WithParamInterface<FifoCase>
{ };

TEST_P(StartWithAFifo, StartsWithoutReadingIt)
{
    const QByteArray path = QFile::encodeName(test.file(GetParam().file));
    // mkfifo fails when the path already exists, so any file the fixture put there is removed
    // first.
    QFile::remove(QString::fromLocal8Bit(path));
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);

    StartForm(test.program()).Form_Load();
    test.program().config();

    EXPECT_EQ(test.program().hasEnded(), GetParam().ends);
    EXPECT_EQ(test.program().exitStatus(), GetParam().ends ? Program::FatalExitStatus : 0);
    EXPECT_EQ(splash().isVisible(), !GetParam().ends);
}

// A FIFO in place of the settings or language driver file lets the start go on; any of the other
// four ends it.
INSTANTIATE_TEST_SUITE_P(Cases, StartWithAFifo,
    testing::Values(FifoCase {"Settings", u"CORVALA.INI"_s, false},
        FifoCase {"LanguageDriver", u"LANGUAGE.DRV"_s, false}, FifoCase {"ProgramDetails", u"Corvala.rlv"_s, true},
        FifoCase {"SkinChoice", u"SKIN.INI"_s, true}, FifoCase {"SkinDriver", u"skins/Metal/SKIN.DRV"_s, true},
        FifoCase {"SkinPicture", u"skins/Metal/metal_off.png"_s, true}),
    [](const testing::TestParamInfo<FifoCase>& info) { return info.param.name; });

} // namespace
