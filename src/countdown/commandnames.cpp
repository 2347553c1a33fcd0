/*
 * Builds tooltips that name their key, and names the play/pause command by what a press does at
 * the moment.
 */
#include "commandnames.h"

#include "countdown/clicklabel.h"
#include "i18n/messagetext.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int PauseLine = 300;
constexpr int ResumeLine = 301;

} // namespace

QString withKey(const QString& toolTip, const QString& key)
{
    return toolTip + u" ("_s + key + u')';
}

void namePlayPause(ClickLabel& command, StringTable& language, bool counting)
{
    command.setAccessibleName(messageText(language, counting ? PauseLine : ResumeLine));
}
