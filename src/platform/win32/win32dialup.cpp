/*
 * Reads the list of open Remote Access Service connections and answers from it whether any is
 * open, or hangs each one up. Both public calls depend on the same helper, which retries while the
 * list grows faster than the buffer, so a failed or endlessly growing listing reaches callers as
 * nothing or false.
 */
#include "win32dialup.h"

#include <windows.h>

#include <ras.h>
#include <raserror.h>

#include <algorithm>
#include <vector>

namespace win32 {

namespace {

std::optional<std::vector<RASCONNW>> openConnections()
{
    // Connections can come and go between the calls: ask again while the list outgrows the buffer.
    std::vector<RASCONNW> connections(1);
    // Four attempts at most; if the list still does not fit after the fourth, listing counts as
    // failed.
    for (int attempt = 0; attempt < 4; ++attempt) {
        connections[0].dwSize = sizeof(RASCONNW);
        DWORD bytes = DWORD(connections.size() * sizeof(RASCONNW));
        DWORD count = 0;
        const DWORD result = RasEnumConnectionsW(connections.data(), &bytes, &count);
        if (result == ERROR_SUCCESS) {
            // The count is capped at the buffer size so a count larger than the buffer cannot
            // leave uninitialised entries in the result.
            connections.resize(std::min<std::size_t>(count, connections.size()));
            return connections;
        }
        if (result != ERROR_BUFFER_TOO_SMALL)
            return std::nullopt;
        // One entry more than reported: 3 reported entries give room for 4, so one connection
        // opening in between still fits.
        connections.resize(bytes / sizeof(RASCONNW) + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<bool> hasOpenConnection()
{
    const std::optional<std::vector<RASCONNW>> connections = openConnections();
    if (!connections)
        return std::nullopt;
    return !connections->empty();
}

bool hangUpAll()
{
    const std::optional<std::vector<RASCONNW>> connections = openConnections();
    if (!connections)
        return false;
    bool allHungUp = true;
    // The hang-up comes before the && so that one failure does not skip the remaining connections.
    for (const RASCONNW& connection : *connections)
        allHungUp = RasHangUpW(connection.hrasconn) == ERROR_SUCCESS && allHungUp;
    return allHungUp;
}

} // namespace win32
