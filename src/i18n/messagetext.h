#pragma once

#include <QString>

class StringTable;

/// The text of a message's language line: the driver's line n when it has one, otherwise line n of the
/// English driver built into the program, so that no message is ever shown without its text (an old or
/// short driver, or a program folder without its files). "" only for a line no driver has.
QString messageText(StringTable& driver, int line);

/// Line n of the built-in English driver, or "" when it has none.
QString englishLine(int line);
