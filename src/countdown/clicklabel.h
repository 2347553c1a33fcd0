#pragma once

#include <QLabel>

/// A command painted on a skinned window, a caption or a hot spot over the picture. It runs on a click, or
/// with Space or Enter when it has the keyboard focus (Tab reaches it and a focus mark shows it); screen
/// readers see a button named by its tooltip, with a press action.
class ClickLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);

    /// Runs the command as a click does: only while it is shown and enabled.
    void click();
    /// QLabel::setText, which this hides (the windows' designs and code call it on ClickLabel): until the window
    /// first shows, the text is not laid out.
    void setText(const QString& text);

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layOutAsFocusLabel();
};

/// Draws the keyboard focus mark over the whole of a widget that has the focus: white under black dashes,
/// which shows on any skin.
void drawFocusMark(QWidget& widget);
