/*
 * Draws a label as a hyperlink, underlined in blue with a hand cursor and its address as the
 * tooltip, and hands the address to a LinkOpener on a left click.
 */
#include "weblink.h"

#include <QDesktopServices>
#include <QMouseEvent>

bool DesktopLinkOpener::openUrl(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

WebLinkLabel::WebLinkLabel(const QString& caption, const QUrl& address, LinkOpener& opener, QWidget* parent)
    : QLabel(caption, parent)
    , m_address(address)
    , m_opener(opener)
{
    setCursor(Qt::PointingHandCursor);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 238));
    setPalette(linkPalette);
    setToolTip(address.toString());
}

void WebLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the label, so a press dragged off it opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        // A desktop without a browser leaves the link as it is.
        static_cast<void>(m_opener.openUrl(m_address));
    QLabel::mouseReleaseEvent(event);
}
