/*
 * Checks how CommandLine reads the program's arguments. parse returns the action to take, folder
 * and errorText report what was read, helpText lists the options, and countCommand holds a count
 * request. Each argument list is given the program name first, as a real one has. The last test
 * reuses one CommandLine for three parses, so each parse must replace whatever the previous one
 * left.
 */
#include "app/commandline.h"

#include "core/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One parameter row: the arguments after the program name, the action parse must return, and the
// folder it must report, which is empty when none is given.
struct CommandLineCase
{
    QStringList arguments;
    CommandLine::Action action;
    QString folder;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase>
{ };

TEST_P(CommandLineTest, ParsesTheArguments)
{
    CommandLine commandLine;
    const CommandLineCase& c = GetParam();
    EXPECT_EQ(commandLine.parse(QStringList {u"corvala"_s} + c.arguments), c.action);
    EXPECT_EQ(commandLine.folder(), c.folder);
    // An error text is expected exactly when the action is Fail, so a successful parse must leave
    // it empty.
    EXPECT_EQ(commandLine.errorText().isEmpty(), c.action != CommandLine::Action::Fail);
}

using A = CommandLine::Action;
// The Fail rows cover a --folder with a missing or empty value, an unknown option or stray word,
// and a bad option next to --version. They also cover a repeated --start or --pause and a second
// --effect after a start.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest,
    ::testing::Values(CommandLineCase {{}, A::Run, {}},
        CommandLineCase {{u"--folder"_s, u"/tmp/x y"_s}, A::Run, u"/tmp/x y"_s},
        CommandLineCase {{u"--folder=rel"_s}, A::Run, u"rel"_s}, CommandLineCase {{u"--help"_s}, A::ShowHelp, {}},
        CommandLineCase {{u"-h"_s}, A::ShowHelp, {}}, CommandLineCase {{u"--version"_s}, A::ShowVersion, {}},
        CommandLineCase {{u"-v"_s}, A::ShowVersion, {}}, CommandLineCase {{u"--bogus"_s}, A::Fail, {}},
        CommandLineCase {{u"-x"_s}, A::Fail, {}}, CommandLineCase {{u"stray"_s}, A::Fail, {}},
        CommandLineCase {{u"--folder"_s}, A::Fail, {}}, CommandLineCase {{u"--folder"_s, u""_s}, A::Fail, {}},
        CommandLineCase {{u"--version"_s, u"--bogus"_s}, A::Fail, {}},
        CommandLineCase {{u"--start"_s, u"1m"_s, u"--start"_s, u"2m"_s}, A::Fail, {}},
        CommandLineCase {{u"--effect"_s, u"sound"_s, u"--start"_s, u"1m"_s, u"--effect=text"_s}, A::Fail, {}},
        CommandLineCase {{u"--pause"_s, u"--pause"_s}, A::Fail, {}}));

// Each option is looked for as an exact substring, so the help must print the placeholder of its
// value in this form.
TEST(CommandLineHelp, NamesEveryOption)
{
    CommandLine commandLine;
    commandLine.parse({u"corvala"_s, u"--help"_s});
    const QString help = commandLine.helpText();
    for (const QString& option : {u"--folder <DIR>"_s, u"--help"_s, u"--version"_s, u"--start <DURATION>"_s,
             u"--at <TIME>"_s, u"--effect <EFFECT>"_s, u"--until-exit <PID|NAME>"_s, u"--add <DURATION>"_s,
             u"--subtract <DURATION>"_s, u"--pause"_s, u"--resume"_s, u"--restart"_s, u"--status"_s})
        EXPECT_TRUE(help.contains(option)) << option.toStdString();
}

TEST(CommandLineCount, ACountCommandRunsTheProgramAndABadOneFailsWithItsReason)
{
    CommandLine commandLine;
    ASSERT_EQ(commandLine.parse({u"corvala"_s, u"--start"_s, u"25m"_s, u"--effect"_s, u"sound"_s}), A::Run);
    ASSERT_TRUE(commandLine.countCommand());
    // 25 minutes is 25 × 60 = 1500 seconds.
    EXPECT_EQ(commandLine.countCommand()->seconds, 1500);

    EXPECT_EQ(commandLine.parse({u"corvala"_s, u"--start"_s, u"25x"_s}), A::Fail);
    // A failed parse must leave no count command from the earlier successful one, and its error
    // must quote the bad value.
    EXPECT_FALSE(commandLine.countCommand());
    EXPECT_TRUE(commandLine.errorText().contains(u"25x"_s)) << commandLine.errorText().toStdString();

    EXPECT_EQ(commandLine.parse({u"corvala"_s}), A::Run);
    EXPECT_FALSE(commandLine.countCommand());
}

} // namespace
