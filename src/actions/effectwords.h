#pragma once

#include <QString>
#include <QStringView>

#include <optional>

/// The end effects as a command line or a script names them: one word each, in the order of the
/// options dialog's list.
namespace EffectWords {

/// The end-effect index (0 to 9) of a word ("sound" … "text") or of the number 1 to 10 that the settings
/// file stores; nullopt for anything else.
std::optional<int> index(QStringView word);
/// The word of an end-effect index, or "" outside 0 to 9.
QString word(int index);
/// Every word in index order, joined by ", ", for a usage text.
QString all();

} // namespace EffectWords
