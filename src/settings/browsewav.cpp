/*
 * Builds the sound picker on top of BrowsePicker, which browses for *.WAV files through the
 * designed form's common controls; this class adds its captions, the Check1 preview switch and its
 * unloading. Whenever the base class hands a chosen file to preview, the file plays only while
 * Check1 is ticked, and clearing Check1 stops it.
 */
#include "browsewav.h"
#include "ui_browsewav.h"

#include "app/accessibility.h"
#include "app/program.h"
#include "platform/soundplayer.h"

BrowseWAV::BrowseWAV(Program& program)
    : BrowsePicker(program, QStringLiteral("*.WAV"))
    , ui(std::make_unique<Ui::BrowseWAV>())
{
    ui->setupUi(this);
    attach(BrowseControls::of(*ui));
    centreOnScreen();
    connect(ui->Check1, &QCheckBox::clicked, this, &BrowseWAV::Check1_Click);
}

BrowseWAV::~BrowseWAV() = default;

void BrowseWAV::Get_Language()
{
    StringTable& language = m_program.texts();
    setWindowTitle(language.line(69));
    nameWindow(*this, language.line(69));
    setCommonTexts();
    ui->Check1->setText(language.line(76));
}

void BrowseWAV::Check1_Click()
{
    // Clearing the switch stops a preview that is playing.
    if (!ui->Check1->isChecked())
        m_program.facilities().soundPlayer->close();
}

void BrowseWAV::unload()
{
    m_program.unloadBrowseWav();
}

void BrowseWAV::preview(const QString& path)
{
    if (!ui->Check1->isChecked())
        return;
    SoundPlayer& player = *m_program.facilities().soundPlayer;
    // Closing first ends any preview still playing, so clicking several files in turn plays one at
    // a time.
    player.close();
    player.playFile(path);
}
