#include "startform.h"

#include "app/program.h"
#include "app/splash.h"
#include "countdown/main.h"

void StartForm::Form_Load()
{
    Main& main = m_program.main();
    if (m_program.hasEnded())
        return;
    // The main window shows only when the splash hands over.
    main.hide();
    Splash& splash = m_program.splash();
    // A missing product-details file ends the program while the splash loads.
    if (!m_program.hasEnded())
        splash.show();
}
