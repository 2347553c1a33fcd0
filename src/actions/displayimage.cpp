/*
 * Shows a picture on the full-screen coloured display window. Form_Load sizes the window to the
 * screen and names it. display then paints the background, resets the image label, loads the
 * picture at its natural size and places it on each axis by a placement code. The close button
 * hands the window back to the program.
 */
#include "displayimage.h"
#include "ui_displayimage.h"

#include "app/accessibility.h"
#include "app/dialogkeys.h"
#include "app/program.h"
#include "core/regularfile.h"

#include <QPixmap>

namespace {

/// The image's design size, before a picture gives it its own.
constexpr int EmptyImageTwips = 120;

/// Where a picture of the given extent starts on a screen axis, by its placement code.
int placed(int code, int screen, int extent, int designed)
{
    // The centred cases halve the space left over: a 400-pixel picture on a 1920-pixel screen
    // starts at (1920 - 400) / 2 = 760. A picture wider than the screen gets a negative start and
    // is cut on both sides.
    switch (code) {
    case 0:
    case 2:
        return (screen - extent) / 2;
    case 1:
        return 0;
    case 3:
        return screen - extent;
    default:
        return designed;
    }
}

} // namespace

Display_Image::Display_Image(Program& program)
    : DisplayWindow(program)
    , ui(std::make_unique<Ui::Display_Image>())
{
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, &Display_Image::Command1_Click);
    new DialogKeys(*this, {{ui->Command1, ui->Command1}});
}

Display_Image::~Display_Image() = default;

void Display_Image::Form_Load()
{
    fitToScreen(*ui->Shape1, *ui->Command1);
    nameWindow(*this, m_program.texts().line(47));
}

void Display_Image::display(const QString& picturePath, int horizontal, int vertical, quint32 background)
{
    setBackground(background);
    // Clearing the label and shrinking it to the empty size comes first, so the previous call's
    // picture and size do not carry over when the new file cannot be read.
    ui->img_Image->clear();
    ui->img_Image->resize(pixelsX(EmptyImageTwips), pixelsY(EmptyImageTwips));
    ui->img_Image->setScaledContents(false);

    const QImage picture = readPicture(picturePath);
    if (!picture.isNull()) {
        ui->img_Image->setPixmap(QPixmap::fromImage(picture));
        ui->img_Image->resize(picture.size());
    }

    const QSize screen = screenSize();
    const QRect image = ui->img_Image->geometry();
    ui->img_Image->move(placed(horizontal, screen.width(), image.width(), image.x()),
        placed(vertical, screen.height(), image.height(), image.y()));
    ui->img_Image->setVisible(!picture.isNull());
    show();
}

void Display_Image::Command1_Click()
{
    m_program.unloadDisplayImage();
}
