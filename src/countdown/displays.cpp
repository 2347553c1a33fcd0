/*
 * Shows the picture or text end effect using the options the count was started with, so a
 * command's count shows its own picture or text rather than what the options hold now.
 */
#include "countdown/main.h"

#include "actions/displayimage.h"
#include "actions/displaytext.h"
#include "app/program.h"
#include "countdown/count.h"
#include "settings/config.h"

void Main::Esegui_Display_Image()
{
    const SettingsRecord& options = m_program.count().startedWith();
    m_program.displayImage().display(
        m_program.programFile(options.imagePath), options.horizontal, options.vertical, options.imageBackground);
}

void Main::Esegui_Display_Text()
{
    const SettingsRecord& options = m_program.count().startedWith();
    DisplayedText message;
    message.text = options.message;
    message.fontFamily = options.messageFont;
    message.points = options.messageSize;
    message.colour = options.messageColour;
    message.background = options.messageBackground;
    m_program.displayText().display(message);
}
