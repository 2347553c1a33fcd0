/*
 * Starts the two display end effects from the options dialog's current controls. The picture
 * effect takes its path, resolved by the program's file lookup, and uses the horizontal and
 * vertical list indexes as its placement codes. The text effect gathers the message, font family,
 * typed size and both colours into one DisplayedText.
 */
#include "countdown/main.h"
#include "ui_config.h"

#include "actions/displayimage.h"
#include "actions/displaytext.h"
#include "app/program.h"
#include "settings/config.h"

void Main::Esegui_Display_Image()
{
    const Ui::Config& options = m_program.config().controls();
    m_program.displayImage().display(m_program.programFile(options.txt_Image->text()),
        options.Combo_Horizontal->currentIndex(), options.Combo_Vertical->currentIndex(),
        options.shp_Background->fillColour());
}

void Main::Esegui_Display_Text()
{
    const Ui::Config& options = m_program.config().controls();
    DisplayedText message;
    message.text = options.txt_Text->text();
    message.fontFamily = options.lbl_TextFontPreview->font().family();
    message.points = options.Combo1->currentText();
    message.colour = options.Shape15->fillColour();
    message.background = options.Shape14->fillColour();
    m_program.displayText().display(message);
}
