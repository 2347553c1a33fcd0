/*
 * Drives the end-of-count dispatch through Main::Select_Action and Count::end, and checks which
 * end effect each Combo_Effect index produces and how the play/pause and restart controls are left
 * afterwards. The EndActionTest fixture supplies a program on fake facilities. Each test sets
 * options on the config dialog, starts a count with them, ends it, and then reads what the fakes
 * recorded. The table tests build a fresh TestProgram per case so that fake counters and windows
 * opened by one case cannot show up in the next. Failures are judged by the message boxes the fake
 * dialogs collected.
 */
#include "endactionfixture.h"

#include "actions/displayimage.h"
#include "actions/displaytext.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

/// What the end effects did, read from the fakes and the windows, in a fixed order.
QStringList effectsSeen(Program& program, FakeFacilities& fakes)
{
    // Reads each fake or window in one fixed order, so a case's expected list depends only on
    // which effects ran, not on the order they ran in.
    QStringList seen;
    if (!fakes.soundPlayer->calls.isEmpty())
        seen << u"sound"_s;
    // Blinking is recognised by the main window's Timer2 running, not by any fake.
    if (program.main().Timer2().isEnabled())
        seen << u"blink"_s;
    if (fakes.screenCapture->captures > 0)
        seen << u"capture"_s;
    // Power calls are appended as recorded, so switchOff, hibernate and lockWorkstation appear
    // under their own names.
    seen << fakes.power->calls;
    if (fakes.dialUp->hangUps > 0)
        seen << u"hangUp"_s;
    // The grace window counts as shown whenever the Both window exists, visible or not.
    if (program.hasBoth())
        seen << u"grace"_s;
    if (program.hasDisplayImage() && program.displayImage().isVisible())
        seen << u"image"_s;
    // Each started process adds "run " plus its command line, so index 7 yields the typed command
    // exactly as entered.
    for (const auto& started : fakes.processes->started)
        seen << u"run "_s + started.first;
    if (program.hasDisplayText() && program.displayText().isVisible())
        seen << u"text"_s;
    return seen;
}

} // namespace

TEST_F(EndActionTest, EachIndexRunsItsOneEffectAfterTheFinishedState)
{
    struct Case
    {
        int index;
        QStringList expected;
        // For indexes 0 and 1 the main play/pause label ends disabled; every other index,
        // including -1, leaves it enabled.
        bool playPauseEnabled;
    };
    // Index -1 selects nothing and must produce no effect; index 4 hangs up and then opens the
    // grace window.
    const Case cases[] = {
        {-1, {}, true},
        {0, {u"sound"_s}, false},
        {1, {u"blink"_s}, false},
        {2, {u"switchOff"_s}, true},
        {3, {u"hangUp"_s}, true},
        {4, {u"hangUp"_s, u"grace"_s}, true},
        {5, {u"image"_s}, true},
        {6, {u"hibernate"_s}, true},
        {7, {u"run mplayer \"my song.ogg\""_s}, true},
        {8, {u"lockWorkstation"_s}, true},
        {9, {u"text"_s}, true},
    };
    for (const Case& c : cases) {
        TestProgram fresh;
        Program& program = fresh.program();
        Ui::Config& chosen = program.config().controls();
        // Every option field is filled in each case, so only the index decides which one gets
        // used.
        chosen.Combo_Effect->setCurrentIndex(c.index);
        chosen.txt_Suono->setText(fresh.file(u"Bell.wav"_s));
        chosen.txt_RunExternal->setText(u"mplayer \"my song.ogg\""_s);
        chosen.txt_Image->setText(u"skins/Metal/metal_on.png"_s);
        chosen.txt_Text->setText(u"Time is up"_s);
        // Hours 1, minutes 5 and seconds 0 reappear in the restart tooltip checked below as "[ h:
        // 1  m: 5  s: 0 ]".
        chosen.txt_Ore->setText(u"1"_s);
        chosen.txt_Minuti->setText(u"5"_s);
        chosen.txt_Secondi->setText(u"0"_s);
        Main& main = program.main();
        // The count starts with the options as they stand, so the chosen index is the one its end
        // acts on.
        program.count().start(program.config().options());
        main.Select_Action();

        EXPECT_EQ(effectsSeen(program, fresh.fakes), c.expected) << "index " << c.index;
        Ui::Main& clock = main.controls();
        EXPECT_TRUE(clock.lbl_Play_Pause->isHidden()) << "index " << c.index;
        EXPECT_EQ(clock.lbl_Play_Pause->isEnabled(), c.playPauseEnabled) << "index " << c.index;
        EXPECT_FALSE(clock.lbl_Restart->isHidden()) << "index " << c.index;
        // On the compact window play/pause is disabled and restart shown for every index, unlike
        // the main window, where it depends on the effect.
        EXPECT_FALSE(program.compact().controls().lbl_Play_Pause->isEnabled()) << "index " << c.index;
        EXPECT_FALSE(program.compact().controls().lbl_Restart->isHidden()) << "index " << c.index;
        EXPECT_EQ(clock.lbl_Restart->toolTip(), program.texts().line(17) + u" (R)  [ h: 1  m: 5  s: 0 ]"_s);
        // No case may raise a message box, since every fake succeeds here.
        EXPECT_TRUE(fresh.fakes.dialogs->messages.empty()) << "index " << c.index;
    }
}

TEST_F(EndActionTest, SoundPlaysTheChosenFileOnce)
{
    chooseEffect(0);
    options().txt_Suono->setText(test.file(u"Bell.wav"_s));
    endCount();
    // The fake player records the file name, then Open, then Play, each exactly once.
    EXPECT_EQ(
        fakes().soundPlayer->calls, QStringList({u"FileName "_s + test.file(u"Bell.wav"_s), u"Open"_s, u"Play"_s}));
}

TEST_F(EndActionTest, SoundWithAnEmptyPathPlaysNothingAndLeavesPlayPauseEnabled)
{
    chooseEffect(0);
    options().txt_Suono->clear();
    endCount();
    // With an empty path the player is never touched and, unlike index 0 in the table, play/pause
    // stays enabled.
    EXPECT_TRUE(fakes().soundPlayer->calls.isEmpty());
    EXPECT_TRUE(main().controls().lbl_Play_Pause->isHidden());
    EXPECT_TRUE(main().controls().lbl_Play_Pause->isEnabled());
    EXPECT_FALSE(main().controls().lbl_Restart->isHidden());
}

TEST_F(EndActionTest, SwitchOffCapturesFirstOnlyWhenAsked)
{
    chooseEffect(2);
    bool capturedBeforeSwitchOff = false;
    // The observer runs when the power fake is called, so it records whether the snapshot file
    // already existed at the moment of switch-off.
    fakes().power->observer = [&](const QString&) { capturedBeforeSwitchOff = QFile::exists(snapshotFile()); };

    endCount();
    // The first pass runs without the snapshot option, so nothing is captured.
    EXPECT_EQ(fakes().screenCapture->captures, 0);
    EXPECT_FALSE(capturedBeforeSwitchOff);

    options().chk_Snapshot->setChecked(true);
    endCount();
    EXPECT_EQ(fakes().screenCapture->captures, 1);
    EXPECT_TRUE(capturedBeforeSwitchOff);
    // Power calls accumulate across both passes, hence two switchOff entries.
    EXPECT_EQ(fakes().power->calls, QStringList({u"switchOff"_s, u"switchOff"_s}));
    // The file holds the 64 x 48 fake screen set up by the fixture.
    EXPECT_EQ(QImage(snapshotFile()).size(), QSize(64, 48));
}

TEST_F(EndActionTest, SwitchOffLiftsTheLockRestrictionFirstWhenThePasswordIsOn)
{
    chooseEffect(2);
    bool restrictedAtSwitchOff = true;
    // Records the restriction state at the instant of switch-off rather than after it.
    fakes().power->observer = [&](const QString&) { restrictedAtSwitchOff = fakes().taskRestriction->applied; };
    fakes().taskRestriction->applied = true;
    endCount();
    EXPECT_TRUE(restrictedAtSwitchOff) << "without the password option the restriction is not touched";

    // With the password option on, the restriction must be lifted before switch-off.
    lockWith(u"secret"_s);
    endCount();
    EXPECT_FALSE(restrictedAtSwitchOff);
}

TEST_F(EndActionTest, RefusedSwitchOffWarnsOnceAndBringsTheProgramBack)
{
    chooseEffect(2);
    options().chk_Snapshot->setChecked(true);
    fakes().power->succeeds = false;
    // The position is taken before the end, so the test can check that the main window comes back
    // to the same place.
    const QPoint place = main().pos();
    endCount();
    // Only one warning, even though the snapshot option is on.
    EXPECT_EQ(messages(), QStringList {language(48)});
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().pos(), place);
}

TEST_F(EndActionTest, HibernateAndLockReportNothingWhenTheSystemRefuses)
{
    fakes().power->succeeds = false;
    for (const int index : {6, 8}) {
        chooseEffect(index);
        endCount();
    }
    // Both refused calls are still attempted, in order, and neither raises a message.
    EXPECT_EQ(fakes().power->calls, QStringList({u"hibernate"_s, u"lockWorkstation"_s}));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(EndActionTest, HangUpCases)
{
    struct Case
    {
        const char* name;
        // fails makes the dial-up facility itself fail, connected says whether a connection is
        // open, and hangUpSucceeds is the result of the hang-up.
        bool fails;
        bool connected;
        bool hangUpSucceeds;
        int hangUps;
        bool warned;
    };
    // With no open connection nothing is hung up and nothing is warned. A failing facility warns
    // without trying, and a failed hang-up is tried once and then warns.
    const Case cases[] = {
        {"open connection", false, true, true, 1, false},
        {"no connection", false, false, true, 0, false},
        {"facility fails", true, true, true, 0, true},
        {"hang-up fails", false, true, false, 1, true},
    };
    for (const Case& c : cases) {
        TestProgram fresh;
        fresh.fakes.dialUp->fails = c.fails;
        fresh.fakes.dialUp->connected = c.connected;
        fresh.fakes.dialUp->succeeds = c.hangUpSucceeds;
        fresh.program().config().controls().Combo_Effect->setCurrentIndex(3);
        fresh.program().count().start(fresh.program().config().options());
        fresh.program().main().Select_Action();
        EXPECT_EQ(fresh.fakes.dialUp->hangUps, c.hangUps) << c.name;
        const bool warned = !fresh.fakes.dialogs->messages.empty();
        EXPECT_EQ(warned, c.warned) << c.name;
        if (warned) {
            EXPECT_EQ(fresh.fakes.dialogs->messages.front().text, fresh.program().texts().line(49));
        }
    }
}

TEST_F(EndActionTest, AProgramThatCannotStartIsNamedInAWarning)
{
    chooseEffect(7);
    options().txt_RunExternal->setText(u"/no/such/program --now"_s);
    fakes().processes->startSucceeds = false;
    endCount();
    // The start is recorded once even though it fails, with a normal window state.
    ASSERT_EQ(fakes().processes->started.size(), 1U);
    EXPECT_EQ(fakes().processes->started.front().second, WindowState::Normal);
    EXPECT_EQ(messages(), QStringList {language(233) + u"\n/no/such/program --now"_s});
    EXPECT_FALSE(main().controls().lbl_Restart->isHidden());
}

TEST_F(EndActionTest, ADriverWithoutTheRunLineFallsBackToEnglish)
{
    program().texts().clear();
    for (int line = 0; line < 233; ++line)
        program().texts().append(u"line %1"_s.arg(line));
    chooseEffect(7);
    options().txt_RunExternal->setText(u"missing"_s);
    fakes().processes->startSucceeds = false;
    endCount();
    EXPECT_EQ(messages(), QStringList {u"This program could not be started:\nmissing"_s});
}
