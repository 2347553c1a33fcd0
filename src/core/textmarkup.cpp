#include "textmarkup.h"

#include <QTextDocument>

QString plainTextMarkup(const QString& text)
{
    // Every space kept, as plain text shows it; the markup always starts with a tag, so it is always read as markup.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}
