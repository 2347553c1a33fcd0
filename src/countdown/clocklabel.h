#pragma once

#include <QLabel>
#include <QPixmap>

/// A label for the large clock text. Qt rasterises glyphs above its glyph-cache size as outlines at every paint,
/// which for a clock is most of a count's work; this label draws its text once into a picture and each paint
/// shows the picture, until the text or its look changes.
class ClockLabel final : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    QPixmap m_picture;
    QString m_pictureText;
    Qt::Alignment m_pictureAlignment;
};
