/*
 * Gives duration scroll bars a keyboard map in which Right and Up raise the value and Left and
 * Down lower it on either orientation. Page keys move it by ten, and Home and End jump to its
 * bounds. The bar draws a focus mark after the style paints. An accessibility factory presents
 * each bar as a slider whose value can be read and set. The factory is installed at the first bar
 * built and answers only for widgets whose class name is DurationBar.
 */
#include "durationbar.h"

#include "countdown/clicklabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int KeyPageStep = 10;

class AccessibleDurationBar final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleDurationBar(DurationBar* bar)
        : QAccessibleWidget(bar, QAccessible::Slider)
    { }

    // Screen readers reach the value interface through this cast; any other interface goes to the
    // widget's default.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(bar().value());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return bar().value(); }
    void setCurrentValue(const QVariant& value) override { bar().setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar().maximum(); }
    QVariant minimumValue() const override { return bar().minimum(); }
    QVariant minimumStepSize() const override { return bar().singleStep(); }

private:
    // widget() is the DurationBar given to the constructor, which is a QScrollBar.
    QScrollBar& bar() const { return *static_cast<QScrollBar*>(widget()); }
};

QAccessibleInterface* accessibleDurationBar(const QString& className, QObject* object)
{
    if (className == u"DurationBar"_s && object && object->isWidgetType())
        return new AccessibleDurationBar(static_cast<DurationBar*>(object));
    return nullptr;
}

} // namespace

DurationBar::DurationBar(QWidget* parent)
    : QScrollBar(parent)
{
    // As a function-local static, the factory is installed on the first construction only, not
    // once per bar.
    static const bool accessible = (QAccessible::installFactory(accessibleDurationBar), true);
    Q_UNUSED(accessible)
}

void DurationBar::keyPressEvent(QKeyEvent* event)
{
    // Any modifier other than the keypad flag, such as Shift with Right, goes to the scroll bar's
    // own handling. Keypad arrows therefore count as plain arrows.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_PageUp:
        setValue(value() + KeyPageStep);
        break;
    case Qt::Key_PageDown:
        // setValue keeps the value within the range, so at value 5 with minimum 0, Page Down gives
        // 0.
        setValue(value() - KeyPageStep);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    // Only keys handled above are accepted here; the others returned after the base class saw
    // them.
    event->accept();
}

void DurationBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (hasFocus())
        drawFocusMark(*this);
}
