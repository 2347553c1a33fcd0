/*
 * Answers dial-up queries by delegating to the win32 RAS helpers.
 */
#include "rasdialup.h"

#include "platform/win32/win32dialup.h"

std::optional<bool> RasDialUp::isConnected()
{
    return win32::hasOpenConnection();
}

bool RasDialUp::hangUp()
{
    return win32::hangUpAll();
}
