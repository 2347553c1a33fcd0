#include "config.h"
#include "ui_config.h"

#include "app/program.h"
#include "countdown/compact.h"
#include "countdown/main.h"
#include "ui_compact.h"
#include "ui_main.h"

#include <QCloseEvent>

Config::Config(Program& program)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_program(program)
    , ui(std::make_unique<Ui::Config>())
{
    ui->setupUi(this);
}

Config::~Config() = default;

void Config::Form_Load() { }

void Config::Form_Unload()
{
    m_program.main().show();
}

void Config::Start_Timer()
{
    Main& main = m_program.main();
    Ui::Main& clock = main.controls();
    Compact& compact = m_program.compact();

    clock.lbl_Play_Pause->setText(main.lst_Skin.line(12));
    clock.lbl_Play_Pause->setEnabled(true);
    compact.controls().lbl_Play_Pause->setEnabled(true);
    compact.controls().lbl_Time->setHidden(false);

    main.setPicture(main.pic_ON);
    if (const std::optional<QColor> shadow = main.skinShadowColour(18))
        setTextColour(*clock.lbl_TimeShadow, *shadow);

    if (main.txt_FlagCompact != u"1") {
        compact.hide();
        main.show();
    } else {
        compact.controls().lbl_Time->setHidden(false);
        compact.show();
        main.hide();
    }

    if (!ui->Combo2->currentText().isEmpty()) {
        QFont font = clock.lbl_Time->font();
        font.setFamily(ui->Combo2->currentText());
        clock.lbl_Time->setFont(font);
    }

    const QString hours = ui->txt_Ore->text();
    const QString minutes = ui->txt_Minuti->text();
    const QString seconds = ui->txt_Secondi->text();
    if (hours.isEmpty() && minutes.isEmpty() && seconds.isEmpty())
        return;
    const auto orZero = [](const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; };
    CountdownFields& fields = main.fields();
    fields.setOre(orZero(hours));
    fields.setMinuti(orZero(minutes));
    fields.setSecondi(orZero(seconds));

    main.Timer1().setEnabled(true);
    clock.lbl_Play_Pause->setHidden(false);
    hide();
}

void Config::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_program.unloadConfig();
}
