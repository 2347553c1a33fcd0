#include "browsewav.h"
#include "ui_browsewav.h"
#include "ui_config.h"

#include "app/accessibility.h"
#include "app/program.h"
#include "countdown/main.h"
#include "settings/config.h"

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
    StringTable& language = m_program.main().lst_Language;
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

QLineEdit& BrowseWAV::target()
{
    return *m_program.config().controls().txt_Suono;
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
    player.close();
    player.playFile(path);
}

void BrowseWAV::released()
{
    m_program.config().setEnabled(true);
}
