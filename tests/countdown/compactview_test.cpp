#include "countdownfixture.h"

#include "skins/skinvalues.h"

#include <QFontMetricsF>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

TEST_F(CountdownTest, CompactClockFollowsTheMainClockWithinOneTick)
{
    configure(0, 0, 3);
    config().Start_Timer();
    main().lbl_Minimize_Click();
    // The do-while compares once before the first tick and once after each tick. The check after
    // the loop covers the last state, after tick has returned false.
    do {
        TestProgram::fire(compact().Timer1());
        EXPECT_EQ(compact().controls().lbl_Time->text(), clock().lbl_Time->text());
    } while (tick());
    TestProgram::fire(compact().Timer1());
    EXPECT_EQ(compact().controls().lbl_Time->text(), clock().lbl_Time->text());
}

TEST_F(CountdownTest, ACompactWindowClosedDuringACountComesBackAtItsEndShowingTheLastTime)
{
    configure(0, 0, 2);
    config().Start_Timer();
    main().lbl_Minimize_Click();
    compact().close();
    TestProgram::settle();
    // Settling first lets the close take effect, so the window is really gone before the count
    // runs out.
    ASSERT_FALSE(test.program().hasCompact());

    while (tick()) { }
    ASSERT_TRUE(test.program().hasCompact());
    EXPECT_TRUE(compact().isVisible());
    const QLabel& time = *compact().controls().lbl_Time;
    EXPECT_FALSE(time.isHidden());
    EXPECT_EQ(time.text(), clock().lbl_Time->text());
    // The end of the count brings the window back, visible, with its time label shown and equal to
    // the main clock's 00:00:00.
    EXPECT_EQ(time.text(), u"00:00:00"_s);
}

// With the shipped skin's font, every command has room for a whole line of it, which no scale clips, and restart
// shows the main window's glyph.
TEST(CompactCommands, HaveRoomForTheirFontAndRestartShowsTheMainWindowsGlyph)
{
    TestProgram test;
    Compact& compact = test.program().compact();
    const Ui::Compact& view = compact.controls();
    for (const QLabel* command : {view.lbl_Play_Pause, view.lbl_Restart, view.lbl_Switch}) {
        SCOPED_TRACE(command->objectName().toStdString());
        const QFontMetricsF metrics(command->font());
        // Each command's contents must be at least one font line high and as wide as its text, and
        // the label must lie wholly inside the window.
        EXPECT_GE(command->contentsRect().height(), metrics.height());
        EXPECT_GE(command->contentsRect().width(), metrics.horizontalAdvance(command->text()));
        EXPECT_TRUE(compact.rect().contains(command->geometry()));
    }
    // Compared trimmed, since only the glyph has to match, not the blanks around it.
    EXPECT_EQ(view.lbl_Restart->text().trimmed(), test.program().main().controls().lbl_Restart->text().trimmed());
}

struct ShadowCase
{
    const char16_t* line;
    std::optional<QColor> shadow;

    friend void PrintTo(const ShadowCase& c, std::ostream* os) { *os << QString::fromUtf16(c.line).toStdString(); }
};

class CompactShadow : public CountdownTest, public testing::WithParamInterface<ShadowCase>
{ };

TEST_P(CompactShadow, FollowsSkinLine25)
{
    StringTable& skin = test.program().look().lst_Skin;
    QStringList lines;
    for (int line = 0; line < skin.count(); ++line)
        lines << skin.line(line);
    lines[25] = QString::fromUtf16(GetParam().line);
    skin.clear();
    for (const QString& line : lines)
        skin.append(line);

    const QLabel& shadow = *compact().controls().lbl_TimeShadow;
    // The shadow is hidden when the case has no colour, and shown in the given colour otherwise.
    EXPECT_EQ(shadow.isHidden(), !GetParam().shadow);
    if (GetParam().shadow) {
        EXPECT_EQ(shadow.palette().color(QPalette::WindowText), *GetParam().shadow);
    }
}

// The text "NO" hides the shadow. 4210752 is 0x404040, a grey of 40 in each channel, and
// "&H0000FF" gives red, so its low byte is the red channel.
INSTANTIATE_TEST_SUITE_P(Cases, CompactShadow,
    testing::Values(ShadowCase {u"NO", std::nullopt}, ShadowCase {u"4210752", QColor(0x40, 0x40, 0x40)},
        ShadowCase {u"&H0000FF", QColor(Qt::red)}));

} // namespace
