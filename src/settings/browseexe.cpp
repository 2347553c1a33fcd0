#include "browseexe.h"
#include "ui_browseexe.h"
#include "ui_config.h"

#include "app/accessibility.h"
#include "app/program.h"
#include "countdown/main.h"
#include "settings/config.h"

Browse_EXE::Browse_EXE(Program& program)
    : BrowsePicker(program, QStringLiteral("*.exe;*.EXE"))
    , ui(std::make_unique<Ui::Browse_EXE>())
{
    ui->setupUi(this);
    attach(BrowseControls::of(*ui));
    centreOnScreen();
}

Browse_EXE::~Browse_EXE() = default;

void Browse_EXE::Get_Language()
{
    setCommonTexts();
    setWindowTitle(m_program.main().lst_Language.line(62));
    nameWindow(*this, windowTitle());
}

QLineEdit& Browse_EXE::target()
{
    return *m_program.config().controls().txt_RunExternal;
}

void Browse_EXE::unload()
{
    m_program.unloadBrowseExe();
}
