#include "countdown/countmenu.h"

#include "app/countcommands.h"
#include "app/program.h"
#include "countdown/count.h"
#include "countdown/countnotices.h"
#include "i18n/messagetext.h"

namespace CountMenu {

namespace {

struct Change
{
    int line;
    int seconds;
};
constexpr Change Changes[] = {{285, 60}, {286, 300}, {287, 600}, {288, -60}};

} // namespace

std::unique_ptr<QMenu> build(Program& program)
{
    auto menu = std::make_unique<QMenu>();
    CountCommands& commands = program.countCommands();
    const CountCommands::State state = commands.state();
    const bool changeable = (state == CountCommands::State::Counting || state == CountCommands::State::Paused)
        && !commands.locked() && !program.count().countsUp();
    for (const Change& change : Changes) {
        QAction* action = menu->addAction(messageText(program.texts(), change.line));
        action->setEnabled(changeable);
        QObject::connect(action, &QAction::triggered, menu.get(),
            // The entries are enabled only where the change can be made; a time cut to a bound needs no word.
            [&commands, seconds = change.seconds] { static_cast<void>(commands.addTime(seconds)); });
    }
    // After an end: five minutes more, the count again, or an end to the end's display.
    menu->addSeparator();
    const bool ended = program.count().hasEnded() && !commands.locked();
    const std::pair<int, CountCommands::Answer (CountCommands::*)()> endChoices[]
        = {{CountNotices::SnoozeLine, &CountCommands::snooze}, {CountNotices::RestartLine, &CountCommands::restart},
            {CountNotices::DismissLine, &CountCommands::dismiss}};
    for (const auto& [line, command] : endChoices) {
        QAction* action = menu->addAction(messageText(program.texts(), line));
        action->setEnabled(ended);
        QObject::connect(action, &QAction::triggered, menu.get(),
            [&commands, command] { static_cast<void>((commands.*command)()); });
    }
    return menu;
}

} // namespace CountMenu
