/*
 * Builds a fixed-size modal about dialog from a drawn picture, four plain-text labels, a link and
 * an OK button, all placed by hand. The constructor creates the children and sets their vertical
 * positions in twips, converted to pixels at the dialog's logical DPI. It then calls Form_Load,
 * which sets horizontal positions from the picture's size and sizes the dialog from the second
 * label and the button. OK accepts the dialog, which ends the exec loop in showAboutBox.
 */
#include "frmabout.h"

#include "ahlink.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace finvex {

namespace {

constexpr int twipsPerInch = 1440;

/// The product picture: a document with a version tag, drawn rather than shipped.
QPixmap productPicture()
{
    // Drawn at fixed coordinates on a transparent 62-pixel square, so imgMain takes a 62 by 62
    // size when Form_Load adjusts it.
    QPixmap picture(62, 62);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x33, 0x44, 0x66), 2));
    painter.setBrush(QColor(0xF4, 0xF6, 0xFA));
    painter.drawRect(QRectF(12, 4, 38, 50));
    painter.setPen(QPen(QColor(0x88, 0x99, 0xAA), 2));
    for (int line = 0; line < 4; ++line)
        painter.drawLine(QPointF(18, 14 + 8 * line), QPointF(44, 14 + 8 * line));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x22, 0x66, 0xCC));
    painter.drawEllipse(QRectF(32, 36, 24, 24));
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(QPointF(44, 42), QPointF(44, 54));
    return picture;
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
    , imgMain(new QLabel(this))
    , lbl {new QLabel(QStringLiteral("Finvex"), this),
          new QLabel(QStringLiteral("Copyright \u00A9 2026 the Corvala developers"), this),
          new QLabel(QStringLiteral("All rights reserved."), this), new QLabel(QStringLiteral("Version 1.0"), this)}
    , aLink(new AHLink(this))
    , cmdOK(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("About Finvex"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    imgMain->setPixmap(productPicture());
    QFont bold = lbl[0]->font();
    bold.setBold(true);
    lbl[0]->setFont(bold);
    aLink->setCaption(QStringLiteral("https://corvala.example.org"));
    aLink->setHyperLink(QStringLiteral("https://corvala.example.org"));
    // Indexed like lbl, so the fourth label (the version line) sits at 360 twips, between the
    // first and the second.
    const int tops[] = {120, 720, 960, 360};
    for (std::size_t index = 0; index < lbl.size(); ++index) {
        lbl[index]->setTextFormat(Qt::PlainText);
        lbl[index]->adjustSize();
        lbl[index]->move(0, toPixelsY(tops[index]));
    }
    aLink->move(0, toPixelsY(1320));
    cmdOK->setGeometry(0, toPixelsY(1680), toPixelsX(972), toPixelsY(372));
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // Must come last, because it reads the sizes that adjustSize and setGeometry produced above.
    Form_Load();
}

void frmAbout::Form_Load()
{
    imgMain->setScaledContents(false);
    imgMain->adjustSize();
    imgMain->move(toPixelsX(160), imgMain->y());
    const int textLeft = imgMain->x() + imgMain->width() + toPixelsX(120);
    for (QLabel* label : lbl)
        label->move(textLeft, label->y());
    aLink->move(textLeft, aLink->y());
    // The second label, lbl[1], sets the width, and half the picture's width is added as a right
    // margin: a 62-pixel picture adds 31 pixels.
    const int width = lbl[1]->x() + lbl[1]->width() + imgMain->width() / 2;
    const int height = cmdOK->y() + cmdOK->height() + toPixelsY(480);
    setFixedSize(width, height);
    cmdOK->move(width / 2 - cmdOK->width() / 2, cmdOK->y());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Rounds to the nearest pixel: at 96 DPI, 160 twips give 160 * 96 / 1440 = 10.67, which becomes
// 11, and 1440 twips give exactly 96.
int frmAbout::toPixelsX(int twips) const
{
    return static_cast<int>(std::lround(twips * logicalDpiX() / double(twipsPerInch)));
}

int frmAbout::toPixelsY(int twips) const
{
    return static_cast<int>(std::lround(twips * logicalDpiY() / double(twipsPerInch)));
}

void showAboutBox()
{
    // The dialog lives on the stack and is destroyed, with its children, when exec returns.
    frmAbout box;
    box.exec();
}

} // namespace finvex
