#include "startform.h"

#include "app/program.h"
#include "app/splash.h"
#include "countdown/main.h"
#include "i18n/language.h"

void StartForm::Form_Load()
{
    Main& main = m_program.main();
    if (m_program.hasEnded())
        return;
    // The main window shows only when the splash or the language changer hands over.
    main.hide();
    if (isFirstRun(m_program)) {
        // The first run: the language comes before anything else, without the splash and its update check.
        m_program.language().show();
        return;
    }
    Splash& splash = m_program.splash();
    // A missing product-details file ends the program while the splash loads.
    if (!m_program.hasEnded())
        splash.show();
}
