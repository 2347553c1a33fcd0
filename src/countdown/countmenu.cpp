#include "countdown/countmenu.h"

#include "app/countcommands.h"
#include "app/program.h"
#include "countdown/count.h"
#include "countdown/countnotices.h"
#include "i18n/messagetext.h"
#include "settings/extraoptions.h"
#include "settings/presets.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace CountMenu {

namespace {

struct Change
{
    int line;
    int seconds;
};
constexpr Change Changes[] = {{285, 60}, {286, 300}, {287, 600}, {288, -60}};

using Choice = std::pair<QString, CountCommands::Answer (CountCommands::*)()>;

/// A section of commands that have words of their own where they are refused; the entries are enabled only where they
/// can be carried out.
void addChoices(QMenu& menu, Program& program, std::initializer_list<Choice> choices, bool enabled)
{
    menu.addSeparator();
    CountCommands& commands = program.countCommands();
    for (const auto& [text, command] : choices) {
        QAction* action = menu.addAction(text);
        action->setEnabled(enabled);
        QObject::connect(
            action, &QAction::triggered, &menu, [&commands, command] { static_cast<void>((commands.*command)()); });
    }
}

constexpr int StartLine = 318;

/// The presets, each started by its entry; the first nine carry their key's digit. One whose file is gone is shown
/// greyed with the reason.
void addPresets(QMenu& menu, Program& program)
{
    const Presets& presets = program.presets();
    if (presets.all().isEmpty())
        return;
    QMenu* start = menu.addMenu(messageText(program.texts(), StartLine));
    CountCommands& commands = program.countCommands();
    start->setEnabled(!commands.locked());
    for (qsizetype n = 0; n < presets.all().size(); ++n) {
        const Preset& preset = presets.all()[n];
        const QString name = presets.nameOf(preset);
        const QString refusal = presets.refusal(preset);
        QString entry
            = refusal.isEmpty() ? presets.describe(preset) : presets.describe(preset) + u" \u2014 "_s + refusal;
        entry.replace(u'&', u"&&"_s);
        if (n < 9)
            entry = u"&%1 "_s.arg(n + 1) + entry;
        QAction* action = start->addAction(entry);
        action->setEnabled(refusal.isEmpty());
        QObject::connect(
            action, &QAction::triggered, start, [&commands, name] { static_cast<void>(commands.startPreset(name)); });
    }
}

} // namespace

std::unique_ptr<QMenu> build(Program& program)
{
    auto menu = std::make_unique<QMenu>();
    CountCommands& commands = program.countCommands();
    addPresets(*menu, program);
    if (!menu->isEmpty())
        menu->addSeparator();
    const Count& count = program.count();
    const CountCommands::State state = commands.state();
    const bool changeable = (state == CountCommands::State::Counting || state == CountCommands::State::Paused)
        && !commands.locked() && !count.countsUp();
    for (const Change& change : Changes) {
        QAction* action = menu->addAction(messageText(program.texts(), change.line));
        action->setEnabled(changeable);
        QObject::connect(action, &QAction::triggered, menu.get(),
            // The entries are enabled only where the change can be made; a time cut to a bound needs no word.
            [&commands, seconds = change.seconds] { static_cast<void>(commands.addTime(seconds)); });
    }
    // After an end: five minutes more, the count again, or an end to the end's display.
    StringTable& texts = program.texts();
    addChoices(*menu, program,
        {{messageText(texts, CountNotices::SnoozeLine).arg(program.extraOptions().snoozeMinutes()),
             &CountCommands::snooze},
            {messageText(texts, CountNotices::RestartLine), &CountCommands::restart},
            {messageText(texts, CountNotices::DismissLine), &CountCommands::dismiss}},
        count.hasEnded() && !commands.locked());
    // In the last minute before the machine is taken away: ten minutes more, or no end at all.
    addChoices(*menu, program,
        {{messageText(texts, CountNotices::PostponeLine), &CountCommands::postpone},
            {messageText(texts, CountNotices::CancelLine), &CountCommands::cancel}},
        changeable && CountNotices::takesTheMachineAway(count.effect())
            && count.remaining() <= CountNotices::WarningSeconds);
    return menu;
}

} // namespace CountMenu
