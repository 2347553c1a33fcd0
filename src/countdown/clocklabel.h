#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>

/// A label for the large clock text. Qt rasterises glyphs above its glyph-cache size as outlines at every paint,
/// which for a clock is most of a count's work. This label keeps its text as a picture, and keeps each glyph it
/// has drawn, so a tick that changes one digit only places pictures it already has.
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
    struct GlyphKey
    {
        QChar character;
        /// The position's fraction of a pixel, in 1/64.
        int fractionX;
        int fractionY;

        friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
        friend size_t qHash(const GlyphKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.character, key.fractionX, key.fractionY);
        }
    };
    struct Glyph
    {
        QImage picture;
        QPoint offset;
    };

    void render();
    bool composeFromGlyphs();
    const Glyph& glyph(QChar character, QPointF position);
    void forget();

    QImage m_picture;
    QString m_pictureText;
    Qt::Alignment m_pictureAlignment;
    QHash<GlyphKey, Glyph> m_glyphs;
};
