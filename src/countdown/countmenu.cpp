#include "countdown/countmenu.h"

#include "app/countcommands.h"
#include "app/program.h"
#include "countdown/count.h"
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
    return menu;
}

} // namespace CountMenu
