/*
 * Answers dial-up questions through nmcli. activeDialUps() lists the active connections by UUID
 * and type and keeps those of the dial-up types; isConnected() and hangUp() both build on that
 * list.
 */
#include "nmclidialup.h"

std::optional<bool> NmcliDialUp::isConnected()
{
    const std::optional<QStringList> open = activeDialUps();
    // An nmcli failure means the state is unknown, which is kept distinct from false.
    if (!open)
        return std::nullopt;
    return !open->isEmpty();
}

bool NmcliDialUp::hangUp()
{
    const std::optional<QStringList> open = activeDialUps();
    if (!open)
        return false;
    // Every connection is tried even after one fails. The result is true only when all went down,
    // and also true when none was up.
    bool allDown = true;
    for (const QString& uuid : *open) {
        if (!m_runner
                 ->run(QStringLiteral("nmcli"),
                     {QStringLiteral("connection"), QStringLiteral("down"), QStringLiteral("uuid"), uuid})
                 .succeeded)
            allDown = false;
    }
    return allDown;
}

std::optional<QStringList> NmcliDialUp::activeDialUps()
{
    // UUIDs carry no colon, so the terse output splits cleanly whatever the connections are named.
    const CommandResult result = m_runner->run(QStringLiteral("nmcli"),
        {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("UUID,TYPE"), QStringLiteral("connection"),
            QStringLiteral("show"), QStringLiteral("--active")});
    if (!result.succeeded)
        return std::nullopt;
    static const QStringList dialUpTypes {QStringLiteral("pppoe"), QStringLiteral("gsm"), QStringLiteral("cdma"),
        QStringLiteral("bluetooth"), QStringLiteral("adsl")};
    QStringList open;
    for (const QString& line : result.output.split(u'\n', Qt::SkipEmptyParts)) {
        // A line like "uuid:gsm" splits into exactly two fields. Any other shape, an empty UUID or
        // a type outside the list is skipped.
        const QStringList fields = line.trimmed().split(u':');
        if (fields.size() == 2 && !fields[0].isEmpty() && dialUpTypes.contains(fields[1]))
            open << fields[0];
    }
    return open;
}
