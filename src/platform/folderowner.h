#pragma once

#include <QString>

/// True when the folder belongs to the user running the program and no other user can write to it, so that no
/// one else can plant files or links among the program's own.
bool belongsToUserAlone(const QString& folder);
