#pragma once

#include "vymfileinfo.h"

#include <QVariant>

#include <optional>

namespace finvex {

/// The value of a readable member of the control by its dispatch identifier: bool, QString or qint32;
/// nullopt for an identifier that names no readable member.
std::optional<QVariant> getProperty(const VymFileInfo& control, qint32 dispatchId);

} // namespace finvex
