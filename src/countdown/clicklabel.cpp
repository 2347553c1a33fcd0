#include "clicklabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

bool isPressKey(const QKeyEvent& event)
{
    const int key = event.key();
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

class AccessibleClickLabel final : public QAccessibleWidget
{
public:
    explicit AccessibleClickLabel(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Button)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        // Hot spots have no caption of their own; the tooltip says what they do.
        const QString toolTip = widget()->toolTip();
        return toolTip.isEmpty() ? label().text() : toolTip;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            label().click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ClickLabel& label() const { return *static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* accessibleClickLabel(const QString& className, QObject* object)
{
    if (className == u"ClickLabel"_s && object && object->isWidgetType())
        return new AccessibleClickLabel(static_cast<ClickLabel*>(object));
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleClickLabel), true);
    Q_UNUSED(accessible)
    // Plain before the label takes the focus: a format changed later lays the text out at once.
    setTextFormat(Qt::PlainText);
    // Tab reaches the command; a click runs it without leaving a focus mark behind.
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::setText(const QString& text)
{
    if (testAttribute(Qt::WA_WState_Polished)) {
        QLabel::setText(text);
        return;
    }
    // A label that takes the focus lays its text out as a document at once, in the design's fonts, which the skin
    // then replaces: before its window first shows, the text is only kept.
    setFocusPolicy(Qt::NoFocus);
    QLabel::setText(text);
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::click()
{
    if (isEnabled() && isVisibleTo(window()))
        emit clicked();
}

bool ClickLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        layOutAsFocusLabel();
    // With the focus here, Space and Enter run this command and no window shortcut.
    if (event->type() == QEvent::ShortcutOverride && isPressKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ToolTipChange) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    return QLabel::event(event);
}

void ClickLabel::layOutAsFocusLabel()
{
    // As the window first shows, the text is laid out as a label that takes the focus lays it out, so that it looks
    // as it always did.
    const Qt::TextFormat format = textFormat();
    setTextFormat(format == Qt::PlainText ? Qt::AutoText : Qt::PlainText);
    setTextFormat(format);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    if (!isPressKey(*event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so that the press does not reach the window and start moving it.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus())
        drawFocusMark(*this);
}

void drawFocusMark(QWidget& widget)
{
    QPainter painter(&widget);
    const QRect mark = widget.rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(mark);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(mark);
}
