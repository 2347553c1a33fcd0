/*
 * Keeps Qt from reading label and tooltip texts as markup. Labels are switched to plain format,
 * and each tooltip request is answered with the text put through plainTextMarkup before the widget
 * sees it.
 */
#include "plaintexts.h"

#include "core/textmarkup.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

void showTextsPlain(QWidget& window)
{
    // The window itself is checked because findChildren finds only descendants.
    if (auto* label = qobject_cast<QLabel*>(&window))
        label->setTextFormat(Qt::PlainText);
    for (QLabel* label : window.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

bool PlainToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QString text = widget->toolTip();
    // Widgets without a tooltip of their own (item views, the tray icon) answer the request themselves.
    if (text.isEmpty())
        return false;
    QToolTip::showText(
        static_cast<QHelpEvent*>(event)->globalPos(), plainTextMarkup(text), widget, {}, widget->toolTipDuration());
    // Returning true stops the event, so the widget does not then show its own tooltip over this
    // one.
    return true;
}
