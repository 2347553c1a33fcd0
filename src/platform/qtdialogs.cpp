/*
 * Implements the message and input boxes on Qt's QMessageBox and QInputDialog. The mapping
 * functions translate the program's icons and button sets to Qt's, and answerOf translates the
 * clicked button back, falling to the escape answer when the box is closed some other way. Both
 * boxes show their texts as plain text, so markup in them is never rendered.
 */
#include "qtdialogs.h"

#include "platform/plaintexts.h"

#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    // None, and any value outside the enum, gives a box with no icon.
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enum; such a box offers Ok alone.
    return QMessageBox::Ok;
}

MessageAnswer answerOf(int button, MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        break;
    }
    // Closed by the window manager: the escape button's answer.
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    // OkCancel, YesNoCancel and RetryCancel all escape to Cancel; for example, a RetryCancel box
    // closed from its title bar answers Cancel.
    default:
        return MessageAnswer::Cancel;
    }
}

} // namespace

MessageAnswer QtDialogs::messageBox(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title)
{
    QMessageBox box(boxIcon(icon), title, QString(), boxButtons(buttons));
    // Plain before the text comes: message texts come from the driver and the user's files.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    return answerOf(box.exec(), buttons);
}

std::optional<QString> QtDialogs::inputBox(
    const QString& prompt, const QString& title, const QString& defaultText, InputEcho echo)
{
    QInputDialog box;
    box.setWindowTitle(title);
    // The box makes its label with the first label text; it is plain before the prompt comes.
    box.setLabelText(QString());
    showTextsPlain(box);
    box.setLabelText(prompt);
    box.setTextEchoMode(echo == InputEcho::Password ? QLineEdit::Password : QLineEdit::Normal);
    box.setTextValue(defaultText);
    // Any close other than OK, Escape included, gives nothing, so an accepted empty text stays
    // distinct from a cancel.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
