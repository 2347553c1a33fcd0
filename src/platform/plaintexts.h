#pragma once

#include <QObject>

class QWidget;

// Texts from language drivers, skins, settings and details files are shown as they are written. Qt shows a text
// that looks like markup as markup, and then reads whatever file a picture in it names, whole: a device or a named
// pipe there hangs the program.

/// Makes every label in the window, and the window itself if it is one, show its text as plain text.
void showTextsPlain(QWidget& window);

/// Shows every widget's tooltip as plain text. Installed on the application, it sees each tooltip request before
/// its widget does; the widget's tooltip itself stays the text (screen readers read it).
class PlainToolTips final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
