/*
 * Dialog that picks a program file; the common picker does the browsing, this class only supplies
 * its form, title and unload.
 */
#include "browseexe.h"
#include "ui_browseexe.h"

#include "app/accessibility.h"
#include "app/program.h"

Browse_EXE::Browse_EXE(Program& program)
    : BrowsePicker(program, QStringLiteral("*.exe;*.EXE"))
    , ui(std::make_unique<Ui::Browse_EXE>())
{
    // The form must exist before attach connects its controls and centreOnScreen reads its size.
    ui->setupUi(this);
    attach(BrowseControls::of(*ui));
    centreOnScreen();
}

Browse_EXE::~Browse_EXE() = default;

void Browse_EXE::Get_Language()
{
    setCommonTexts();
    setWindowTitle(m_program.texts().line(62));
    nameWindow(*this, windowTitle());
}

void Browse_EXE::unload()
{
    m_program.unloadBrowseExe();
}
