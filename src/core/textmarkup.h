#pragma once

#include <QString>

/// Markup that shows text exactly as it is written, for places that read any text looking like markup as markup
/// (tooltips): a text from a driver, a skin or a settings file never becomes a picture, a link or a format there.
QString plainTextMarkup(const QString& text);
