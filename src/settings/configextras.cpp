/*
 * Adds a "More" button to the options dialog, placed right of a given button, with a menu of three
 * entries: save the dialog's settings as a preset, open the presets editor, and open the snooze
 * and sound options. The dialog's values and its start check arrive through the AsSet callbacks,
 * which are called at the moment of saving. Saving checks the duration, the effect, the dialog's
 * own refusal and then the name, in that order, and stops with a warning at the first failure.
 */
#include "settings/configextras.h"

#include "app/program.h"
#include "countdown/clocktext.h"
#include "i18n/messagetext.h"
#include "platform/dialogs.h"
#include "settings/endeffect.h"
#include "settings/presets.h"
#include "settings/presetseditor.h"
#include "settings/snoozeandsound.h"

#include <QMenu>
#include <QPushButton>

#include <utility>

namespace {

// Language lines.
constexpr int ChooseEffect = 22;
constexpr int SaveAsPreset = 319;
constexpr int PresetsEntry = 320;
constexpr int NamePrompt = 321;
constexpr int Title = 322;
constexpr int TooMany = 328;
constexpr int BadName = 329;
constexpr int NotSaved = 337;
constexpr int More = 343;
constexpr int SnoozeAndSoundEntry = 345;
constexpr int NameTaken = 347;
constexpr int NoDuration = 349;

/// Opens a dialog of the options dialog without waiting for it; it goes when it closes.
template<typename Dialog> void openOver(QWidget& parent, Program& program)
{
    // The dialog is a child of the options dialog and deletes itself when closed, so each click
    // makes a new one. Window modality blocks only the options dialog while it is open.
    auto* dialog = new Dialog(program, &parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

} // namespace

ConfigExtras::ConfigExtras(QWidget& dialog, Program& program, QPushButton& before, AsSet asSet)
    : QObject(&dialog)
    , m_dialog(dialog)
    , m_program(program)
    , m_asSet(std::move(asSet))
    , m_button(new QPushButton(language(More), &dialog))
    , m_menu(new QMenu(m_button))
{
    m_button->setObjectName(QStringLiteral("cmd_More"));
    // The button goes one button-width to the right of before, plus an 8-pixel gap unless before
    // sits at x 0. With before at x 10 and width 75, the button lands at x 93.
    m_button->setGeometry(before.geometry().translated(before.width() + (before.x() > 0 ? 8 : 0), 0));
    m_button->setFont(before.font());
    m_button->setMenu(m_menu);
    QWidget::setTabOrder(&before, m_button);
    const std::pair<int, void (ConfigExtras::*)()> entries[] = {{SaveAsPreset, &ConfigExtras::SaveAsPreset_Click},
        {PresetsEntry, &ConfigExtras::Presets_Click}, {SnoozeAndSoundEntry, &ConfigExtras::SnoozeAndSound_Click}};
    for (const auto& [line, handler] : entries)
        connect(m_menu->addAction(language(line)), &QAction::triggered, this, handler);
}

QString ConfigExtras::language(int line) const
{
    return messageText(m_program.texts(), line);
}

void ConfigExtras::SaveAsPreset_Click()
{
    Dialogs& dialogs = m_program.dialogs();
    const SettingsRecord options = m_asSet.options();
    Preset preset;
    // toLongLong gives 0 for text that is not a number, so the fields "1", "30" and "x" total 5400
    // seconds.
    preset.seconds
        = options.hours.toLongLong() * 3600 + options.minutes.toLongLong() * 60 + options.seconds.toLongLong();
    if (preset.seconds <= 0) {
        dialogs.warning(language(NoDuration));
        return;
    }
    if (!endEffectAt(options.effect)) {
        dialogs.warning(language(ChooseEffect));
        return;
    }
    if (const std::optional<int> refusal = m_asSet.startRefusal()) {
        dialogs.warning(language(*refusal));
        return;
    }
    preset.options = options;
    // The password is the options dialog's, never a preset's.
    preset.options.passwordOn = false;
    preset.options.password.clear();
    // The name box starts with the duration written as a clock.
    const std::optional<QString> typed = dialogs.inputBox(language(NamePrompt), language(Title),
        ClockText::clock(options.hours, options.minutes, options.seconds), InputEcho::Normal);
    // Cancelling the name box saves nothing.
    if (!typed)
        return;
    preset.name = typed->trimmed();
    if (!PresetsFile::isValidName(preset.name)) {
        dialogs.warning(language(BadName).arg(PresetsFile::MaxNameLength));
        return;
    }
    Presets& presets = m_program.presets();
    // The file is read again first, so the name and count checks see it as it is now.
    presets.forget();
    // find also accepts a single case-insensitive match, so "tea" offers to overwrite "Tea". The
    // count limit applies only to a new name, since replacing adds nothing.
    if (presets.find(preset.name)) {
        if (dialogs.messageBox(language(NameTaken).arg(preset.name), MessageIcon::Question, MessageButtons::YesNo,
                Dialogs::programTitle())
            != MessageAnswer::Yes)
            return;
    } else if (presets.all().size() >= PresetsFile::MaxPresets) {
        dialogs.warning(language(TooMany).arg(PresetsFile::MaxPresets));
        return;
    }
    // keep can still fail when the file cannot be written.
    if (!presets.keep(preset))
        dialogs.warning(language(NotSaved));
}

void ConfigExtras::Presets_Click()
{
    openOver<PresetsEditor>(m_dialog, m_program);
}

void ConfigExtras::SnoozeAndSound_Click()
{
    openOver<SnoozeAndSound>(m_dialog, m_program);
}
