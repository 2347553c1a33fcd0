/*
 * Dialog that picks a picture file; the common picker browses, and this class adds a preview shown
 * only while its check box is ticked.
 */
#include "browseimage.h"
#include "ui_browseimage.h"

#include "app/accessibility.h"
#include "app/program.h"
#include "core/regularfile.h"

#include <QPixmap>

Browse_IMAGE::Browse_IMAGE(Program& program)
    : BrowsePicker(program, QStringLiteral("*.jpg;*.bmp;*.JPG;*.BMP"))
    , ui(std::make_unique<Ui::Browse_IMAGE>())
{
    ui->setupUi(this);
    attach(BrowseControls::of(*ui));
}

Browse_IMAGE::~Browse_IMAGE() = default;

void Browse_IMAGE::Get_Language()
{
    StringTable& language = m_program.texts();
    setCommonTexts();
    ui->Check1->setText(language.line(36));
    ui->lbl_Preview->setText(language.line(36));
    setWindowTitle(language.line(170));
    nameWindow(*this, language.line(170));
}

void Browse_IMAGE::unload()
{
    m_program.unloadBrowseImage();
}

void Browse_IMAGE::preview(const QString& path)
{
    // An unticked box leaves any earlier preview in place.
    if (!ui->Check1->isChecked())
        return;
    // A file that does not load leaves the preview empty.
    ui->img_Preview->setPixmap(QPixmap::fromImage(readPicture(path)));
}
