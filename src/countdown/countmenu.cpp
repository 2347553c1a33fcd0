#include "countdown/countmenu.h"

#include "app/countcommands.h"
#include "app/program.h"
#include "countdown/count.h"
#include "countdown/countnotices.h"
#include "i18n/messagetext.h"

#include <utility>

namespace CountMenu {

namespace {

struct Change
{
    int line;
    int seconds;
};
constexpr Change Changes[] = {{285, 60}, {286, 300}, {287, 600}, {288, -60}};

using Choice = std::pair<int, CountCommands::Answer (CountCommands::*)()>;

/// A section of commands that have words of their own where they are refused; the entries are enabled only where they
/// can be carried out.
void addChoices(QMenu& menu, Program& program, std::initializer_list<Choice> choices, bool enabled)
{
    menu.addSeparator();
    CountCommands& commands = program.countCommands();
    for (const auto& [line, command] : choices) {
        QAction* action = menu.addAction(messageText(program.texts(), line));
        action->setEnabled(enabled);
        QObject::connect(
            action, &QAction::triggered, &menu, [&commands, command] { static_cast<void>((commands.*command)()); });
    }
}

} // namespace

std::unique_ptr<QMenu> build(Program& program)
{
    auto menu = std::make_unique<QMenu>();
    CountCommands& commands = program.countCommands();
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
    addChoices(*menu, program,
        {{CountNotices::SnoozeLine, &CountCommands::snooze}, {CountNotices::RestartLine, &CountCommands::restart},
            {CountNotices::DismissLine, &CountCommands::dismiss}},
        count.hasEnded() && !commands.locked());
    // In the last minute before the machine is taken away: ten minutes more, or no end at all.
    addChoices(*menu, program,
        {{CountNotices::PostponeLine, &CountCommands::postpone}, {CountNotices::CancelLine, &CountCommands::cancel}},
        changeable && CountNotices::takesTheMachineAway(count.effect())
            && count.remaining() <= CountNotices::WarningSeconds);
    return menu;
}

} // namespace CountMenu
