/*
 * Maps end-effect words to their list indexes and back, using one fixed list whose order gives the
 * index.
 */
#include "actions/effectwords.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace EffectWords {

namespace {

const QStringList& words()
{
    static const QStringList list {u"sound"_s, u"blink"_s, u"poweroff"_s, u"hangup"_s, u"hangup-poweroff"_s,
        u"picture"_s, u"hibernate"_s, u"run"_s, u"lock"_s, u"text"_s};
    return list;
}

} // namespace

std::optional<int> index(QStringView word)
{
    // Words match in any letter case, so "Sound" gives 0.
    const qsizetype found = words().indexOf(word.toString().toLower());
    if (found >= 0)
        return static_cast<int>(found);
    bool isNumber = false;
    const int stored = word.toInt(&isNumber);
    // Only a number of one or two characters that starts with a digit counts: "3" gives 2 and "10"
    // gives 9, while "+3" fails the digit test and "11" fails the range.
    if (isNumber && stored >= 1 && stored <= words().size() && word.size() <= 2 && word.front().isDigit())
        return stored - 1;
    return std::nullopt;
}

QString word(int index)
{
    return words().value(index);
}

QString all()
{
    return words().join(u", "_s);
}

} // namespace EffectWords
