#pragma once

#include <QString>

class ClickLabel;
class StringTable;

/// A command's tooltip followed by the key that runs it, as "Restart the count (R)".
QString withKey(const QString& toolTip, const QString& key);

/// Names the play/pause command by what a press does now, so that a screen reader says whether the count runs.
void namePlayPause(ClickLabel& command, StringTable& language, bool counting);
