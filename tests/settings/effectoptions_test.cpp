/*
 * Drives the options dialog through its controls and checks which controls each end effect shows,
 * when OK may be pressed, how the picture and message frames open and close, how the colour
 * buttons take a choice, and how the picker buttons and the sound player respond. Each test gets
 * its own ConfigTest, so the TestProgram and its fakes are new for every test. The fakes record
 * dialog messages and player calls, hand out queued colour answers, and report which pickers were
 * opened.
 */
#include "configfixture.h"

#include "core/printers.h"
#include "settings/colourswatch.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// The path the dialog presets for the sound effect is Bell.wav inside the given folder, written
// with the platform's separators.
QString defaultSound(const QString& folder)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(u"Bell.wav"_s));
}

} // namespace

TEST_F(ConfigTest, EachEffectShowsItsIconDescriptionAndOptionControls)
{
    struct Case
    {
        int effect;
        std::vector<QWidget*> shown;
    };
    Ui::Config& c = ui();
    // These controls are shown by only some effects. Each case lists the ones that must be
    // visible, and every other control in this list must be hidden.
    const std::vector<QWidget*> options = {c.txt_Suono, c.Command3, c.txt_Effetto, c.txt_RunExternal,
        c.cmd_RunExternal_Dialog, c.chk_Snapshot, c.cmd_ImageOptions, c.cmd_TextOptions};
    const Case cases[] = {
        {0, {c.txt_Suono, c.Command3}},
        {1, {c.txt_Effetto}},
        {2, {c.chk_Snapshot}},
        {3, {}},
        {4, {c.chk_Snapshot}},
        {5, {c.cmd_ImageOptions}},
        {6, {}},
        {7, {c.txt_RunExternal, c.cmd_RunExternal_Dialog}},
        {8, {}},
        {9, {c.cmd_TextOptions}},
    };
    for (const Case& effect : cases) {
        SCOPED_TRACE(effect.effect);
        c.Combo_Effect->setCurrentIndex(effect.effect);
        EXPECT_EQ(c.lbl_EffectDescription->text(), language(201 + effect.effect));
        EXPECT_FALSE(c.ico_Effect->pixmap().isNull());
        for (QWidget* control : options) {
            // isHidden reports each widget's own hide state, whether or not the dialog itself is
            // on screen.
            const bool on = std::find(effect.shown.begin(), effect.shown.end(), control) != effect.shown.end();
            EXPECT_EQ(control->isHidden(), !on) << control->objectName().toStdString();
        }
    }
    EXPECT_FALSE(c.txt_Effetto->isEnabled()) << "the visual effect's explanation is never edited";
    EXPECT_FALSE(c.txt_RunExternal->isEnabled()) << "only the program picker writes the command line";
}

TEST_F(ConfigTest, ChoosingTheSoundEffectAgainPresetsTheDefaultSound)
{
    ui().Combo_Effect->setCurrentIndex(0);
    EXPECT_EQ(ui().txt_Suono->text(), defaultSound(test.folder()));
    EXPECT_TRUE(ui().txt_Suono->isEnabled());
    ui().txt_Suono->setText(u"/sounds/gong.wav"_s);
    // Setting the index the combo already has would not signal a change, so the test emits
    // activated, the signal a user's pick raises, to show that choosing the sound effect again
    // restores the default path.
    ui().Combo_Effect->activated(0);
    EXPECT_EQ(ui().txt_Suono->text(), defaultSound(test.folder()));
}

TEST_F(ConfigTest, ChoosingAnEffectEnablesOkForASetDurationAndSoundNeedsAPath)
{
    // Four seconds is a nonzero duration and effect 3 needs nothing more, so OK is enabled. The
    // sound effect also needs a path, which the last check clears.
    scrollTo(0, 0, 4);
    ui().Combo_Effect->setCurrentIndex(3);
    EXPECT_TRUE(ui().Command1->isEnabled());
    ui().Combo_Effect->setCurrentIndex(0);
    EXPECT_TRUE(ui().Command1->isEnabled());
    scrollTo(0, 0, 0);
    EXPECT_FALSE(ui().Command1->isEnabled());
    scrollTo(0, 0, 4);
    ui().txt_Suono->clear();
    EXPECT_FALSE(ui().Command1->isEnabled());
}

TEST_F(ConfigTest, ThePictureFrameRefusesAnEmptyPathAndCancelClosesIt)
{
    ui().Combo_Effect->setCurrentIndex(5);
    config().cmd_ImageOptions_Click();
    ASSERT_FALSE(ui().Frame_Image->isHidden());

    config().cmd_Image_OK_Click();
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(185));
    EXPECT_EQ(test.fakes.dialogs->messages[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(ui().Frame_Image->isHidden());

    ui().txt_Image->setText(u"/pictures/sea.jpg"_s);
    config().cmd_Image_OK_Click();
    EXPECT_TRUE(ui().Frame_Image->isHidden());

    config().cmd_ImageOptions_Click();
    // OK is disabled by hand so that the check below proves Cancel enables it again.
    ui().Command1->setEnabled(false);
    config().cmd_Image_Cancel_Click();
    EXPECT_TRUE(ui().Frame_Image->isHidden());
    EXPECT_TRUE(ui().Command1->isEnabled());
}

TEST_F(ConfigTest, TheMessageFrameListsTheFontsAndCloses)
{
    ui().Combo_Effect->setCurrentIndex(9);
    config().cmd_TextOptions_Click();
    EXPECT_FALSE(ui().Frame_Text->isHidden());
    // The fake font list offers two families, and none is picked when the frame opens.
    EXPECT_EQ(ui().Combo3->count(), 2);
    EXPECT_EQ(ui().Combo3->itemText(0), u"DejaVu Sans"_s);
    EXPECT_TRUE(ui().Combo3->currentText().isEmpty());

    ui().Combo3->setCurrentIndex(1);
    EXPECT_EQ(ui().lbl_TextFontPreview->font().family(), u"Digital Readout"_s);

    config().cmd_Text_OK_Click();
    EXPECT_TRUE(ui().Frame_Text->isHidden());
    config().cmd_TextOptions_Click();
    ui().Command1->setEnabled(false);
    config().cmd_Text_Cancel_Click();
    EXPECT_TRUE(ui().Frame_Text->isHidden());
    EXPECT_TRUE(ui().Command1->isEnabled());
}

TEST_F(ConfigTest, ColourButtonsTakeTheChosenColourAndKeepItWithoutAChoice)
{
    Ui::Config& c = ui();
    const std::pair<QPushButton*, ColourSwatch*> buttons[]
        = {{c.cmd_Color, c.shp_Background}, {c.Command6, c.Shape14}, {c.Command7, c.Shape15}};
    for (const auto& [button, swatch] : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        const quint32 before = swatch->fillColour();
        // An empty answer from the colour picker leaves the swatch unchanged, and the picker is
        // offered the current colour.
        test.fakes.colours->answers.push_back(std::nullopt);
        button->click();
        EXPECT_EQ(swatch->fillColour(), before);
        EXPECT_EQ(test.fakes.colours->offered.back(), before);

        test.fakes.colours->answers.push_back(0x00336699);
        button->click();
        EXPECT_EQ(swatch->fillColour(), 0x00336699u);
        // The stored value keeps red in its lowest byte, so 0x00336699 paints red 0x99, green 0x66
        // and blue 0x33.
        EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
    }
}

TEST_F(ConfigTest, TheSizeBoxSizesThePreviewOnlyWithANumber)
{
    const qreal designSize = ui().lbl_TextFontPreview->font().pointSizeF();
    struct Case
    {
        QString text;
        qreal size;
    };
    // Entries the size box refuses (letters, a lone minus, zero, an empty box, 1e9) leave the
    // preview at the last accepted size, 24. A fraction such as 10.5 is accepted.
    const Case cases[] = {
        {u"24"_s, 24},
        {u"abc"_s, 24},
        {u"-"_s, 24},
        {u"0"_s, 24},
        {u""_s, 24},
        {u"1e9"_s, 24},
        {u"10.5"_s, 10.5},
        {u"18"_s, designSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ui().Combo1->setEditText(c.text);
        EXPECT_DOUBLE_EQ(ui().lbl_TextFontPreview->font().pointSizeF(), c.size);
    }
}

TEST_F(ConfigTest, ThePlayerIsClosedOncePlaybackHasReachedTheEnd)
{
    struct Case
    {
        qint64 position;
        qint64 length;
        bool closes;
    };
    // Referencing the dialog loads it, so it listens to the player before the status signal is
    // emitted.
    config();
    FakeSoundPlayer& player = *test.fakes.soundPlayer;
    for (const Case& c :
        {Case {0, 0, false}, Case {500, 2000, false}, Case {2000, 2000, true}, Case {2100, 2000, true}}) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.length);
        player.calls.clear();
        player.fakePosition = c.position;
        player.fakeLength = c.length;
        emit player.statusUpdate();
        EXPECT_EQ(player.calls, c.closes ? QStringList {u"Close"_s} : QStringList());
    }
}

TEST_F(ConfigTest, ThePickerButtonsOpenTheirPickers)
{
    config().show();
    // A disabled button ignores click(), so the sound picker button is enabled first.
    ui().Command3->setEnabled(true);
    ui().Command3->click();
    EXPECT_FALSE(config().isEnabled()) << "the sound picker has the dialog to itself";
    EXPECT_TRUE(test.program().hasBrowseWav());
    // The sound picker left the dialog disabled, which would block the next clicks, so the dialog
    // is enabled again.
    config().setEnabled(true);
    ui().cmd_RunExternal_Dialog->click();
    EXPECT_TRUE(test.program().hasBrowseExe());
    ui().Command8->click();
    EXPECT_TRUE(test.program().hasBrowseImage());
}
