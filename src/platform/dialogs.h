#pragma once

#include <QString>

#include <optional>

enum class MessageIcon
{
    None,
    Critical,
    Question,
    Warning,
    Information
};
enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel
};
enum class MessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
    Retry
};
enum class InputEcho
{
    Normal,
    Password
};

/// Modal message and input boxes. Every box carries the program's name as title unless told otherwise.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    /// Shows a message box and returns the button the user chose (closing the box counts as its escape button).
    virtual MessageAnswer messageBox(
        const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title)
        = 0;

    /// Asks for one line of text; std::nullopt when the user cancels.
    virtual std::optional<QString> inputBox(
        const QString& prompt, const QString& title, const QString& defaultText, InputEcho echo)
        = 0;

    MessageAnswer warning(const QString& text)
    {
        return messageBox(text, MessageIcon::Warning, MessageButtons::Ok, programTitle());
    }
    MessageAnswer critical(const QString& text)
    {
        return messageBox(text, MessageIcon::Critical, MessageButtons::Ok, programTitle());
    }

    static QString programTitle() { return QStringLiteral("Corvala"); }
};
