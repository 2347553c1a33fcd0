/*
 * Tests starting, pausing, resuming and restarting a count from the configuration, main and
 * compact windows, each step checked against the count's tick timer, the main window's hour,
 * minute and second fields, the clock labels, the picture shown and the shadow's colour. Every
 * test goes through the shared CountdownTest fixture: it calls configure for the time, then
 * Start_Timer or a window's click handler. The compact window's play and pause label and the clock
 * window's label are both checked after each action, because a pause from either window has to
 * change both.
 */
#include "countdownfixture.h"

#include "skins/skinvalues.h"

namespace {

// Reads the colour the time's shadow label draws its text in, so a test can tell the running look
// from the paused one.
QColor shadowColour(const Main& main)
{
    return main.controls().lbl_TimeShadow->palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(CountdownTest, StartRunsTheCountWithTheRunningLook)
{
    // Two minutes, so the fields below read 0, 2 and 0 once the count starts.
    configure(0, 2, 0);
    config().show();
    config().Start_Timer();
    EXPECT_TRUE(count().tick().isEnabled());
    EXPECT_EQ(main().txt_Ore(), QStringLiteral("0"));
    EXPECT_EQ(main().txt_Minuti(), QStringLiteral("2"));
    EXPECT_EQ(main().txt_Secondi(), QStringLiteral("0"));
    EXPECT_EQ(clock().lbl_Play_Pause->text(), QStringLiteral("PAUSE"));
    EXPECT_FALSE(clock().lbl_Play_Pause->isHidden());
    EXPECT_TRUE(compact().controls().lbl_Play_Pause->isEnabled());
    EXPECT_EQ(shadowColour(main()), colourFromBgr(RunningShadow));
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(compact().isVisible());
    EXPECT_FALSE(config().isVisible());
}

TEST_F(CountdownTest, StartWithNoConfiguredTimeStartsNothing)
{
    configure(0, 0, 0);
    // Clears the fields that configure filled in, so the form holds no text rather than zeros;
    // Start_Timer must then start nothing and leave the configuration window open.
    for (QLineEdit* field :
        {config().controls().txt_Ore, config().controls().txt_Minuti, config().controls().txt_Secondi})
        field->clear();
    config().show();
    config().Start_Timer();
    EXPECT_FALSE(count().tick().isEnabled());
    EXPECT_TRUE(main().txt_Secondi().isEmpty());
    EXPECT_TRUE(config().isVisible());
}

TEST_F(CountdownTest, StartInCompactModeShowsTheCompactWindow)
{
    // With this flag at "1", starting shows the compact window instead of the main one.
    test.program().look().txt_FlagCompact = QStringLiteral("1");
    configure(0, 0, 9);
    config().Start_Timer();
    EXPECT_TRUE(compact().isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(compact().controls().lbl_Time->isHidden());
}

TEST_F(CountdownTest, PauseAndResumeFromTheMainWindow)
{
    configure(0, 0, 30);
    config().Start_Timer();

    main().lbl_Play_Pause_Click();
    EXPECT_FALSE(count().tick().isEnabled());
    EXPECT_EQ(clock().lbl_Play_Pause->text(), QStringLiteral("PLAY"));
    // The cache keys match only when the main window shows the look's OFF picture itself.
    EXPECT_EQ(main().picture().cacheKey(), test.program().look().pic_OFF.pixmap().cacheKey());
    EXPECT_FALSE(clock().lbl_TimeShadow->isHidden());
    EXPECT_EQ(shadowColour(main()), colourFromBgr(PausedShadow));

    main().lbl_Play_Pause_Click();
    EXPECT_TRUE(count().tick().isEnabled());
    EXPECT_EQ(clock().lbl_Play_Pause->text(), QStringLiteral("PAUSE"));
    EXPECT_EQ(main().picture().cacheKey(), test.program().look().pic_ON.pixmap().cacheKey());
    EXPECT_EQ(shadowColour(main()), colourFromBgr(RunningShadow));
}

TEST_F(CountdownTest, PausedShadowNoHidesTheShadowAndOtherFontsKeepItOnResume)
{
    // Copies every line of the skin table, replaces the one at index 17 with "NO" and rebuilds the
    // table from the copy; with this value the shadow label must be hidden on pause.
    StringTable& skin = test.program().look().lst_Skin;
    QStringList lines;
    for (int line = 0; line < skin.count(); ++line)
        lines << skin.line(line);
    lines[17] = QStringLiteral("NO");
    skin.clear();
    for (const QString& line : lines)
        skin.append(line);
    // A font other than the skin's clock font, so resuming must not bring the shadow back either.
    config().controls().Combo2->setEditText(QStringLiteral("DejaVu Sans"));
    configure(0, 0, 30);
    config().Start_Timer();

    main().lbl_Play_Pause_Click();
    EXPECT_TRUE(clock().lbl_TimeShadow->isHidden());
    main().lbl_Play_Pause_Click();
    EXPECT_TRUE(clock().lbl_TimeShadow->isHidden()) << "only the clock font of the skin brings the shadow back";
}

TEST_F(CountdownTest, PauseAndResumeFromTheCompactWindow)
{
    configure(0, 0, 30);
    config().Start_Timer();

    // Either window's pause gives both the paused look, so the clock window shows it when the user switches back.
    compact().lbl_Play_Pause_Click();
    // The compact window shows " > " while paused and " || " while running.
    EXPECT_EQ(compact().controls().lbl_Play_Pause->text(), QStringLiteral(" > "));
    EXPECT_FALSE(count().tick().isEnabled());
    EXPECT_EQ(clock().lbl_Play_Pause->text(), QStringLiteral("PLAY"));
    EXPECT_EQ(main().picture().cacheKey(), test.program().look().pic_OFF.pixmap().cacheKey());

    compact().lbl_Play_Pause_Click();
    EXPECT_EQ(compact().controls().lbl_Play_Pause->text(), QStringLiteral(" || "));
    EXPECT_TRUE(count().tick().isEnabled());
    EXPECT_EQ(clock().lbl_Play_Pause->text(), QStringLiteral("PAUSE"));
    EXPECT_EQ(main().picture().cacheKey(), test.program().look().pic_ON.pixmap().cacheKey());

    // A pause from the main window also changes the compact window's label.
    main().lbl_Play_Pause_Click();
    EXPECT_EQ(compact().controls().lbl_Play_Pause->text(), QStringLiteral(" > ")) << "the main window's pause too";
}

TEST_F(CountdownTest, RestartFromEitherWindowStartsTheConfiguredTimeAgain)
{
    // Runs the same restart once from each window, starting over each time from a count that has
    // ended.
    for (bool fromCompact : {false, true}) {
        SCOPED_TRACE(fromCompact ? "compact" : "main");
        configure(0, 0, 1);
        config().Start_Timer();
        // Ticks until the one-second count ends and its timer goes off.
        while (tick()) { }
        // Sets three minutes only after the end, so the restart must read the time configured now
        // and not the one the count was started with.
        configure(0, 3, 0);
        if (fromCompact)
            compact().lbl_Restart_Click();
        else
            main().lbl_Restart_Click();
        EXPECT_TRUE(count().tick().isEnabled());
        EXPECT_EQ(main().txt_Minuti(), QStringLiteral("3"));
        // The restart only sets the count up; the clock text changes on the first tick.
        EXPECT_EQ(clock().lbl_Time->text(), QStringLiteral("00:00:00")) << "until the first tick";
        EXPECT_TRUE(clock().lbl_Restart->isHidden());
        EXPECT_TRUE(compact().controls().lbl_Restart->isHidden());
        EXPECT_FALSE(clock().lbl_Play_Pause->isHidden());
        // Turns the timer off so the next round's Start_Timer begins from a stopped count.
        count().tick().setEnabled(false);
    }
}

TEST_F(CountdownTest, CompactCloseBoxLeavesTheCompactView)
{
    test.program().look().txt_FlagCompact = QStringLiteral("1");
    compact().close();
    // Lets the close finish before the checks: the compact window is gone, the flag is back to "0"
    // and the main window is shown.
    TestProgram::settle();
    EXPECT_FALSE(test.program().hasCompact());
    EXPECT_EQ(test.program().look().txt_FlagCompact, QStringLiteral("0"));
    EXPECT_TRUE(main().isVisible());
}
