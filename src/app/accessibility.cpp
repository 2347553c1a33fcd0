#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const char* const DecorativeProperty = "corvalaDecorative";

class AccessibleWindow final : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(QWidget* window)
        : QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window)
    { }
};

/// Read as Qt reads a combo box, except that on Linux Qt names it by the entry it shows: this one goes by its own
/// name or its label's.
class NamedComboBox final : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    { }

    QString text(QAccessible::Text kind) const override
    {
        const QString value = box().isEditable() ? box().lineEdit()->text() : box().currentText();
        if (kind == QAccessible::Value)
            return value;
        // Its own name or its label's; only a box with neither goes by its entry, as Qt's own would.
        if (kind == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(kind);
            return name.isEmpty() ? value : name;
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return box().isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box().view());
        if (index == 1 && box().isEditable())
            return QAccessible::queryAccessibleInterface(box().lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == box().view())
            return 0;
        if (box().isEditable() && child->object() == box().lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (box().view()->hasFocus())
            return child(0);
        return box().isEditable() ? child(1) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (box().isEditable() && box().lineEdit()->rect().contains(box().lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box().view()->isVisible())
            box().hidePopup();
        else
            box().showPopup();
    }

private:
    QComboBox& box() const { return *static_cast<QComboBox*>(widget()); }
};

/// Present only to be drawn: no name, and not shown to a screen reader.
class DecorativeWidget final : public QAccessibleWidget
{
public:
    explicit DecorativeWidget(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* accessibleWidget(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Asked class by class from the most derived one; Qt's own answer for a class comes after this one's.
    if (className == QLatin1String(object->metaObject()->className()) && widget->property(DecorativeProperty).toBool())
        return new DecorativeWidget(widget);
    if (className == u"QComboBox"_s)
        return new NamedComboBox(static_cast<QComboBox*>(widget));
    // A window that no Qt class before QWidget claimed, such as every window of this program, would be a "filler".
    if (className == u"QWidget"_s && widget->isWindow() && widget->windowType() != Qt::Popup
        && widget->windowType() != Qt::ToolTip)
        return new AccessibleWindow(widget);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(accessibleWidget), true);
    Q_UNUSED(installed)
}

void nameWindow(QWidget& window, const QString& purpose)
{
    const QString product = u"Corvala"_s;
    window.setAccessibleName(purpose.trimmed().isEmpty() ? product : purpose.trimmed() + u" — "_s + product);
}

void markDecorative(QWidget& widget)
{
    widget.setProperty(DecorativeProperty, true);
    // An interface made before, while a screen reader followed the window being built, would still show it.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&widget)));
}
