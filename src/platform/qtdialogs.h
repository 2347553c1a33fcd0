/*
 * Declares the Qt implementation of Dialogs, whose message and input boxes run modally on Qt's
 * standard dialogs.
 */
#pragma once

#include "platform/dialogs.h"

class QtDialogs final : public Dialogs
{
public:
    MessageAnswer messageBox(
        const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title) override;
    std::optional<QString> inputBox(
        const QString& prompt, const QString& title, const QString& defaultText, InputEcho echo) override;
};
