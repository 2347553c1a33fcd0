/*
 * A link control that shows its caption in an underlined label sized to the text. On a left-button
 * release inside it, it hands its address to an opener and raises Click. Mouse events reach the
 * control rather than the label and are passed on as signals, with buttons and modifiers packed
 * into small bit sets. Properties are read from a map and written back to one, and only those that
 * differ from their defaults are written.
 */
#include "ahlink.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>

namespace finvex {

namespace {

// Packs buttons as bits: left 1, right 2, middle 4, so left with right gives 3; other buttons add
// nothing.
qint16 buttons(Qt::MouseButtons pressed)
{
    qint16 result = 0;
    if (pressed & Qt::LeftButton)
        result |= 1;
    if (pressed & Qt::RightButton)
        result |= 2;
    if (pressed & Qt::MiddleButton)
        result |= 4;
    return result;
}

// Modifiers are packed the same way: Shift 1, Control 2, Alt 4.
qint16 shift(Qt::KeyboardModifiers modifiers)
{
    qint16 result = 0;
    if (modifiers & Qt::ShiftModifier)
        result |= 1;
    if (modifiers & Qt::ControlModifier)
        result |= 2;
    if (modifiers & Qt::AltModifier)
        result |= 4;
    return result;
}

} // namespace

AHLink::AHLink(QWidget* parent)
    : QWidget(parent)
    , lblMain(new QLabel(QStringLiteral("lblMain"), this))
    , m_opener([](const QUrl& address) { QDesktopServices::openUrl(address); })
{
    // The caption is the host's text, shown as written.
    lblMain->setTextFormat(Qt::PlainText);
    QFont font = lblMain->font();
    font.setUnderline(true);
    lblMain->setFont(font);
    lblMain->setStyleSheet(QStringLiteral("color: #0000FF"));
    // The label shows the text; every mouse event belongs to the control itself.
    lblMain->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    // The caption starts as the object name, the same default that ReadProperties falls back to
    // and WriteProperties compares against.
    setCaption(objectName());
}

namespace {

// Matches the member's initial value, so a control whose link was never changed writes no
// HyperLink.
const QString defaultLink = QStringLiteral("http://");

} // namespace

void AHLink::ReadProperties(const QVariantMap& bag)
{
    m_hyperLink = bag.value(QStringLiteral("HyperLink"), defaultLink).toString();
    setCaption(bag.value(QStringLiteral("Caption"), objectName()).toString());
}

QVariantMap AHLink::WriteProperties() const
{
    QVariantMap bag;
    if (m_hyperLink != defaultLink)
        bag.insert(QStringLiteral("HyperLink"), m_hyperLink);
    if (m_caption != objectName())
        bag.insert(QStringLiteral("Caption"), m_caption);
    return bag;
}

void AHLink::setCaption(const QString& caption)
{
    m_caption = caption;
    lblMain->setText(caption);
    lblMain->adjustSize();
    // The control is resized to the label after every caption change, which keeps it exactly as
    // large as its text.
    setFixedSize(lblMain->size());
}

void AHLink::UserControl_Click()
{
    if (m_hyperLink.isEmpty())
        return;
    // fromUserInput completes an address typed without a scheme before it reaches the opener.
    m_opener(QUrl::fromUserInput(m_hyperLink));
    emit Click();
}

void AHLink::mousePressEvent(QMouseEvent* event)
{
    // Press and release report the single button that changed; a move reports every button held.
    emit MouseDown(buttons(event->button()), shift(event->modifiers()), event->position().x(), event->position().y());
}

void AHLink::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(buttons(event->buttons()), shift(event->modifiers()), event->position().x(), event->position().y());
}

void AHLink::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(buttons(event->button()), shift(event->modifiers()), event->position().x(), event->position().y());
    // A release outside the control after a press inside it raises MouseUp but no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        UserControl_Click();
}

void AHLink::mouseDoubleClickEvent(QMouseEvent*)
{
    emit DblClick();
}

} // namespace finvex
